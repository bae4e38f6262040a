#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/generator/art.h"
#include "tests/assets/picture_file.h"

namespace sorane {
namespace {

TEST(CommittedArtTest, GeneratorWritesTheCommittedFilesByteForByte) {
  std::set<std::string> names;
  for (const auto& file : art::GenerateArt()) {
    names.insert(file.name);
    const art_test::Bytes committed = art_test::ReadAsset(file.name);
    ASSERT_FALSE(committed.empty()) << "assets/" << file.name << " is missing";
    EXPECT_TRUE(committed == file.bytes)
        << "assets/" << file.name << " differs from the generator's output; after changing the "
        << "generator run: cmake --build <build> --target regenerate_art";
  }
  EXPECT_EQ(names, (std::set<std::string>{"main.bmp", "playlist.bmp", "options.bmp", "sorane.ico",
                                          "file.ico"}));
}

TEST(CommittedArtTest, GeneratorKeepsNoStateBetweenRuns) {
  const auto first = art::GenerateArt();
  const auto second = art::GenerateArt();
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].name;
  }
}

}  // namespace
}  // namespace sorane
