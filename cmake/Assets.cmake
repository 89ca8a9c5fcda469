# Debian's Python, which has the modules that the package list installs.
find_program(DISHCART_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

set(DISHCART_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(DISHCART_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(build_assets ${DISHCART_PYTHON} ${PROJECT_SOURCE_DIR}/tools/build_assets.py
    --out ${DISHCART_ASSETS} --headers ${DISHCART_GENERATED})

# Each text table has a header of names, so the texts come before the code and the rest goes beside it.
file(GLOB text_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/text/*.txt)
list(TRANSFORM text_tables REPLACE ".*/(.*)\\.txt" "${DISHCART_GENERATED}/text/\\1.h" OUTPUT_VARIABLE text_headers)
add_custom_target(texts COMMAND ${build_assets} --only text BYPRODUCTS ${text_headers} COMMENT "Texts")
add_custom_target(assets ALL COMMAND ${build_assets} COMMENT "Pictures, figures, sounds and data")
add_dependencies(assets texts)
