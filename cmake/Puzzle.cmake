# The standard headers nearly every file includes, parsed once per target.
set(PUZZLE_TEST_UNITY_BATCH 0 CACHE STRING "Test files to a compiler run (0: a folder's all)")
set(PUZZLE_COMMON_HEADERS <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>)

# One static library per source folder: every .cpp in the folder belongs to it.
# A folder without sources becomes a header-only interface library.
function(puzzle_library name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        # Eight sources to a compiler run: the headers they share are parsed
        # once, which takes a fifth off a fresh build. A source whose private
        # helpers share a name with a neighbour's is left out of it
        # (SKIP_UNITY_BUILD_INCLUSION, beside the folder's libraries).
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        target_precompile_headers(${name} PRIVATE ${PUZZLE_COMMON_HEADERS})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# One GoogleTest executable per test folder: every *_test.cpp in it.
function(puzzle_tests name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    if(NOT PUZZLE_UNIT_TESTS AND NOT name STREQUAL "test_assets")
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_test.cpp")
    if(NOT sources)
        return()
    endif()
    file(GLOB support CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/support/*.cpp")
    add_executable(${name} ${sources} ${support})
    # The test files of a folder in one compiler run: they instantiate the
    # same test-framework and library templates, which a run of their own
    # each would compile again (a fresh build of the tests took four times
    # longer that way). Their private helpers therefore need distinct names.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PUZZLE_TEST_UNITY_BATCH})
    # Tests are compiled without optimisation, the code they test with it: an
    # optimised test file takes several times longer to compile and the tests
    # spend their time in the libraries anyway.
    target_compile_options(${name} PRIVATE -O0)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> ${PUZZLE_COMMON_HEADERS})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
    # SDL_image makes and reads the tests' own picture files (the game has decoders of its own).
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} PkgConfig::SDL2_IMAGE GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        PUZZLE_ASSETS_DIR="${PUZZLE_ASSETS_DIR}"
        PUZZLE_GEN_ASSETS_DIR="${PUZZLE_GEN_ASSETS_DIR}"
        PUZZLE_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()
