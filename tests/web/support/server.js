// A static file server for the web folder, on 127.0.0.1 and a port the
// system chooses, that keeps a list of every request it was asked. Like a
// server set up as the README says, it sends FILE.br or FILE.gz in place of
// FILE to a browser that takes that encoding.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

function encodingFor(request, file) {
  const accepted = String(request.headers['accept-encoding'] || '');
  for (const [token, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (new RegExp(`\\b${token}\\b`).test(accepted) && fs.existsSync(file + suffix)) {
      return { encoding: token, file: file + suffix };
    }
  }
  return { encoding: null, file };
}

async function serveFolder(root) {
  const requests = [];
  const server = http.createServer((request, response) => {
    requests.push(request.url);
    const url = new URL(request.url, 'http://127.0.0.1');
    const relative = url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname.slice(1));
    const file = path.resolve(root, relative);
    if (!file.startsWith(path.resolve(root) + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    const sent = encodingFor(request, file);
    const headers = {
      'Content-Type': Types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
      'Content-Length': fs.statSync(sent.file).size,
      Vary: 'Accept-Encoding',
    };
    if (sent.encoding) {
      headers['Content-Encoding'] = sent.encoding;
    }
    response.writeHead(200, headers);
    fs.createReadStream(sent.file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

module.exports = { serveFolder };
