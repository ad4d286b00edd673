/*
 * Checks that LocalFileReader serves files only from the folders it was given, and only up to a
 * size cap. The table builds the same small tree for each case, turns the case's address into a
 * real path and compares the status. The remaining tests cover a reader without usable folders and
 * the exact border of the cap.
 */
#include "engine/net/LocalFileReader.h"
#include "engine/net/support/NetTestUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::FetchStatus;
using engine::LocalFileReader;

struct ReadCase {
    const char* name;
    std::string address; // "$" stands for the scratch folder
    FetchStatus status;
};

class LocalReads : public testing::TestWithParam<ReadCase> {};

// Scratch layout: imgs/1.jpg, imgs/sub/2.jpg, imgs2/3.jpg (a sibling whose
// name starts the same), secret.txt beside imgs, imgs/link -> secret.txt.
TEST_P(LocalReads, StayInsideTheAllowedFolder)
{
    const std::string root = nettest::ScratchFolder();
    std::filesystem::create_directories(root + "/imgs/sub");
    std::filesystem::create_directories(root + "/imgs2");
    nettest::WriteFile(root + "/imgs/1.jpg", "one");
    nettest::WriteFile(root + "/imgs/sub/2.jpg", "two");
    nettest::WriteFile(root + "/imgs2/3.jpg", "three");
    nettest::WriteFile(root + "/secret.txt", "secret");
    // The link's own path lies inside imgs, so only resolving it shows that it leads out.
    std::filesystem::create_symlink(root + "/secret.txt", root + "/imgs/link");

    std::string address = GetParam().address;
    // Addresses without "$", such as the relative one, are used unchanged.
    if (auto at = address.find('$'); at != std::string::npos)
        address.replace(at, 1, root);
    // Only imgs is allowed, not the root, which puts secret.txt and imgs2 out of bounds.
    const LocalFileReader reader({root + "/imgs"});
    const engine::FetchResult result = reader.Read(address, 1000);
    EXPECT_EQ(result.status, GetParam().status) << engine::FetchStatusName(result.status) << " " << result.error;
    // A body must come with success and only then, so a refused read cannot leak content.
    EXPECT_EQ(result.body.empty(), !result.Ok());
}

// "%31" decodes to "1" and must find 1.jpg, while "%2e%2e" decodes to ".." and must be refused
// just like the plain form. ".." itself is allowed as long as the path ends up inside, as
// sub/../1.jpg does.
INSTANTIATE_TEST_SUITE_P(Addresses, LocalReads,
    testing::Values(
        ReadCase{"plain_path", "$/imgs/1.jpg", FetchStatus::Ok},
        ReadCase{"file_address", "file://$/imgs/1.jpg", FetchStatus::Ok},
        ReadCase{"escaped_file_address", "file://$/imgs/%31.jpg", FetchStatus::Ok},
        ReadCase{"subfolder", "$/imgs/sub/2.jpg", FetchStatus::Ok},
        ReadCase{"dot_dot_back_inside", "$/imgs/sub/../1.jpg", FetchStatus::Ok},
        ReadCase{"missing_file", "$/imgs/9.jpg", FetchStatus::NotFound},
        ReadCase{"the_folder_itself", "$/imgs", FetchStatus::Refused},
        ReadCase{"dot_dot_out", "$/imgs/../secret.txt", FetchStatus::Refused},
        ReadCase{"escaped_dot_dot_out", "file://$/imgs/%2e%2e/secret.txt", FetchStatus::Refused},
        ReadCase{"symlink_out", "$/imgs/link", FetchStatus::Refused},
        ReadCase{"sibling_with_same_prefix", "$/imgs2/3.jpg", FetchStatus::Refused},
        ReadCase{"relative_path", "imgs/1.jpg", FetchStatus::BadAddress},
        ReadCase{"file_address_with_host", "file://host$/imgs/1.jpg", FetchStatus::BadAddress}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(LocalFileReader, RefusesEverythingWithoutAllowedFolders)
{
    const std::string root = nettest::ScratchFolder();
    nettest::WriteFile(root + "/1.jpg", "one");
    EXPECT_EQ(LocalFileReader({}).Read(root + "/1.jpg", 1000).status, FetchStatus::Refused);
    // An empty folder name must not act as a prefix that matches any path.
    EXPECT_EQ(LocalFileReader({""}).Read(root + "/1.jpg", 1000).status, FetchStatus::Refused);
}

TEST(LocalFileReader, AppliesTheSizeCap)
{
    const std::string root = nettest::ScratchFolder();
    // With 101 bytes, a cap of 100 fails and a cap of 101 passes, so the cap is inclusive.
    nettest::WriteFile(root + "/big.bin", std::string(101, 'z'));
    const LocalFileReader reader({root});
    EXPECT_EQ(reader.Read(root + "/big.bin", 100).status, FetchStatus::TooLarge);
    EXPECT_EQ(reader.Read(root + "/big.bin", 101).body.size(), 101u);
}

} // namespace
