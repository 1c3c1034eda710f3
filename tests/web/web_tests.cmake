# The page's tests, run with Node.js: its keyboard on its own, and the page
# in Debian's headless Chromium (puppeteer-core, installed into
# tests/web/node_modules by scripts/install-deps from package-lock.json).
# The page test compares the canvas with medref-shots of the release build.
set(MEDREF_SHOTS "${PROJECT_SOURCE_DIR}/build/release/apps/medref-shots/medref-shots"
  CACHE FILEPATH "The native medref-shots whose screens the web page must show")
set(MEDREF_WEB_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests/web)

add_test(NAME web.keyboard
  COMMAND ${MEDREF_NODE} --test ${MEDREF_WEB_TESTS_DIR}/keyboard_test.js)
add_test(NAME web.page
  COMMAND ${MEDREF_NODE} --test ${MEDREF_WEB_TESTS_DIR}/page_test.js)
set_tests_properties(web.page PROPERTIES
  ENVIRONMENT "MEDREF_WEB_DIR=${MEDREF_WEB_OUT};MEDREF_SHOTS=${MEDREF_SHOTS};MEDREF_WEB_RESULTS=${PROJECT_BINARY_DIR}/web-measurements.json"
  TIMEOUT 300)
set_tests_properties(web.keyboard web.page PROPERTIES LABELS web)
