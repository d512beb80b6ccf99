# The data files: tools/build_assets.py turns the sources in assets/ into the
# shipped files in FIZZ_ASSETS_DIR. It remembers what each file was made from,
# so running it on every build costs a fraction of a second when nothing
# changed; it is part of ALL so test binaries always find current assets.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

cmake_host_system_information(RESULT FIZZ_ASSET_JOBS QUERY NUMBER_OF_LOGICAL_CORES)
if(FIZZ_ASSET_JOBS GREATER 8)
  set(FIZZ_ASSET_JOBS 8)
endif()

add_custom_target(fizz_assets ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/build_assets.py
          --assets ${CMAKE_SOURCE_DIR}/assets --out ${FIZZ_ASSETS_DIR} -j ${FIZZ_ASSET_JOBS}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building the game's data files into ${FIZZ_ASSETS_DIR}"
  USES_TERMINAL
  VERBATIM)

# `cmake --build --preset default --target contact_sheet` writes one PNG of
# every picture with its name, to look at the art as a whole.
add_custom_target(contact_sheet
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/contact_sheet.py
          ${FIZZ_ASSETS_DIR} ${CMAKE_BINARY_DIR}/contact_sheet.png
  DEPENDS fizz_assets
  COMMENT "Writing ${CMAKE_BINARY_DIR}/contact_sheet.png"
  VERBATIM)
