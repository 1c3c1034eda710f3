// Writes a smaller copy of one of the page's scripts: `node minify_js.js IN
// OUT` (Debian's terser, found through NODE_PATH). Names of properties stay,
// so the program and the tests find the page's objects as in the source.
'use strict';

const fs = require('node:fs');
const { minify } = require('terser');

async function main() {
  const [input, output] = process.argv.slice(2);
  const result = await minify(fs.readFileSync(input, 'utf8'), {
    compress: true,
    mangle: true,
    format: { comments: false },
  });
  if (!result.code) {
    throw new Error(`${input}: nothing came out of the minifier`);
  }
  fs.writeFileSync(output, result.code);
}

main().catch((error) => {
  console.error(`minify_js: ${error.message}`);
  process.exit(1);
});
