/*
 * Opens a shared library by name and binds functions from it by symbol, with failures reported
 * through an error string. Success is proved by calling the bound strlen, and failure by finding
 * the missing name in the message.
 */
#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>

using engine::SharedLibrary;

namespace {

// A library every process here has loaded: glibc's C library.
constexpr const char* kPresent = "libc.so.6";

} // namespace

TEST(SharedLibrary, FindsTheFunctionsOfALoadedLibrary)
{
    std::string error;
    std::unique_ptr<SharedLibrary> library = SharedLibrary::Open(kPresent, error);
    ASSERT_NE(library, nullptr) << error;
    std::size_t (*length)(const char*) = nullptr;
    ASSERT_TRUE(library->Bind(length, "strlen", error)) << error;
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(error.empty());
}

TEST(SharedLibrary, AMissingLibraryOrFunctionSaysWhich)
{
    std::string error;
    EXPECT_EQ(SharedLibrary::Open("libnot-installed-anywhere.so.9", error), nullptr);
    EXPECT_NE(error.find("libnot-installed-anywhere.so.9"), std::string::npos) << error;

    error.clear();
    std::unique_ptr<SharedLibrary> library = SharedLibrary::Open(kPresent, error);
    ASSERT_NE(library, nullptr) << error;
    // Starts as a non-null value that is never called, so the null check below proves that a
    // failed Bind resets the pointer.
    void (*missing)() = reinterpret_cast<void (*)()>(1);
    EXPECT_FALSE(library->Bind(missing, "no_such_function_here", error));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(error.find("no_such_function_here"), std::string::npos) << error;
}
