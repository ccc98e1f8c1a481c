// A photo record's text is read by a quick path when it is exactly as the game writes it, and
// by the general record reader otherwise; both give the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/decor/PhotoData.h"
#include "src/decor/StoredPhoto.h"

using hairsalon::PhotoData;
using hairsalon::StoredPhoto;

TEST(StoredPhotoText, TheQuickPathReadsOnlyWhatTheGameWritesAndAgreesWithTheRecordReader) {
    PhotoData written;
    written.bytes = {137, 80, 78, 71, 0, 255, 10, 9};
    std::vector<uint8_t> quick;
    ASSERT_TRUE(StoredPhoto::ReadWrittenBytes(hairsalon::ToJsonText(written), quick));
    EXPECT_EQ(quick, written.bytes);
    ASSERT_TRUE(StoredPhoto::ReadWrittenBytes(R"({"bytes":[]})", quick));
    EXPECT_TRUE(quick.empty());
    // Anything else is left to the general reader: spaces, other members, out-of-range or
    // malformed numbers, a cut-off text.
    for (const char* other : {R"({"bytes": [1,2]})", R"({"bytes":[1,2],"x":1})", R"({"bytes":[256]})",
                              R"({"bytes":[-1]})", R"({"bytes":[01]})", R"({"bytes":[1,]})", R"({"bytes":[1.5]})",
                              R"({"bytes":[1,2)", R"({"bytes":[1000]})", "", "[]"}) {
        EXPECT_FALSE(StoredPhoto::ReadWrittenBytes(other, quick)) << other;
    }
    // Where the general reader reads such a text, it keeps the numbers in range as every record does.
    EXPECT_EQ(hairsalon::FromJsonText<PhotoData>(R"({"bytes": [1, 300]})").bytes, (std::vector<uint8_t>{1, 255}));
}
