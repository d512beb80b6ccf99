# libFuzzer targets. They need Clang (the asan preset uses clang-14); with
# any other compiler this file adds nothing.
#
#   fizz_add_fuzzer(<name> <source>)
# builds fuzz_<name> from <source> against the engine and registers the
# ctest fuzz_<name>: a bounded run seeded from corpus/<name>/. New inputs go
# to the build tree, crashes to build/<preset>/fuzz/<name>/crash-*.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()

set(FIZZ_FUZZ_SECONDS 30 CACHE STRING "Seconds each fuzz test runs")

# The engine once more, with libFuzzer's coverage hooks, so the fuzzer sees
# which branches of the parsers an input reaches.
get_target_property(fizz_engine_sources fizz_engine SOURCES)
add_library(fizz_engine_fuzz STATIC ${fizz_engine_sources})
target_include_directories(fizz_engine_fuzz PUBLIC ${CMAKE_SOURCE_DIR}/engine/include
                                            PRIVATE ${CMAKE_SOURCE_DIR}/engine/src)
target_link_libraries(fizz_engine_fuzz PUBLIC PkgConfig::SDL2 PNG::PNG ZLIB::ZLIB pugixml::pugixml
                                              PkgConfig::MPG123)
target_compile_options(fizz_engine_fuzz PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
fizz_warnings(fizz_engine_fuzz)

function(fizz_add_fuzzer name source)
  set(target fuzz_${name})
  add_executable(${target} ${source})
  # The sanitizers may already be on globally (asan preset); the fuzzer
  # runtime is for this target only.
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${target} PRIVATE fizz_engine_fuzz)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/engine/src)
  fizz_warnings(${target})

  set(seeds ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/corpus/${name})
  set(work ${CMAKE_BINARY_DIR}/fuzz/${name})
  file(MAKE_DIRECTORY ${work}/corpus)
  add_test(NAME ${target}
           COMMAND ${target} -max_total_time=${FIZZ_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048
                   -artifact_prefix=${work}/ ${work}/corpus ${seeds})
  set_tests_properties(${target} PROPERTIES TIMEOUT 300 LABELS fuzz)
endfunction()

fizz_add_fuzzer(plist ${CMAKE_CURRENT_LIST_DIR}/plist_fuzzer.cpp)
fizz_add_fuzzer(particle ${CMAKE_CURRENT_LIST_DIR}/particle_fuzzer.cpp)
