// The camera file as the known-camera collection reads it: order of the lists, the
// optional second number, cameras known by maker and model, hand-edited files with
// comments and mistakes, and which of two files is read.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CameraPlaceholders.h"
#include "ExifTestSupport.h"
#include "XAssertionFailedException.h"
#include "XKnownCameraCollection.h"
#include "XMLElementNesting.h"

namespace
{
typedef std::vector<std::string> Names;
// A Path holds an optional file name. An empty Path means there is no file to try.
typedef XKnownCameraCollection::Path Path;

// Zeta comes before Alpha in the file. Z1 has a second number and Z0 has none.
const char kTwoMakers[] = "<manufacturer><name>Zeta</name>"
                          "<camera><model>Z1</model><pixelsize>8.47e-6</pixelsize><second>9e-6</second></camera>"
                          "<camera><model>Z0</model><pixelsize>5e-6</pixelsize></camera></manufacturer>"
                          "<manufacturer><name>Alpha</name>"
                          "<camera><model>A7</model><pixelsize>6.4e-6</pixelsize></camera></manufacturer>";

// A collection holding only the placeholders, then the camera file's `text`.
XKnownCameraCollection Parse(const std::string& seedName, const std::string& text)
{
    // The text is also stored as a seed for the fuzzer.
    SaveSeed("camera", seedName, Bytes(text.begin(), text.end()));
    // With two empty paths the constructor loads nothing, so only LoadText fills the collection.
    XKnownCameraCollection collection((Path()), Path());
    collection.LoadText(text);
    return collection;
}

Path WriteFile(const std::string& name, const std::string& text)
{
    const std::string path = ::testing::TempDir() + name;
    // Binary mode writes the bytes unchanged. The temporary stream closes at the end of the
    // statement, so the file is complete before the path is returned.
    std::ofstream(path.c_str(), std::ios::binary) << text;
    return Path(new std::string(path));
}

float PixelSizeOf(const XKnownCameraCollection& collection, const std::string& make, const std::string& model)
{
    const boost::shared_ptr<XCameraModelDetails> details = collection.FindDetails(make, model);
    // -1 marks a camera with no details.
    return details ? details->GetPixelSize() : -1.0f;
}
}

TEST(CameraFile, PlaceholdersComeFirstAndNamesInByteOrder)
{
    const XKnownCameraCollection collection = Parse("two-makers", kTwoMakers);
    EXPECT_TRUE(collection.IsLoaded());
    // The placeholders start with a space: " Manufacturer..." is 1 + 12 + 3 = 16 bytes and "
    // Model..." is 1 + 5 + 3 = 9. A space sorts before any letter in byte order.
    EXPECT_EQ(16u, CameraMakePlaceholder().size());
    EXPECT_EQ(9u, CameraModelPlaceholder().size());
    // Maker names are sorted, so Alpha comes before Zeta even though the file lists Zeta first.
    // Models keep their file order.
    EXPECT_EQ((Names{" Manufacturer...", "Alpha", "Zeta"}), *collection.GetManufacturers());
    EXPECT_EQ((Names{" Model...", "Z1", "Z0"}), *collection.GetModels("Zeta")) << "file order after the placeholder";
    EXPECT_EQ((Names{" Model..."}), *collection.GetModels(" Manufacturer..."));
    EXPECT_TRUE(collection.IsKnownCamera("Zeta", "Z0"));
    EXPECT_FALSE(collection.IsKnownCamera("Alpha", "Z0"));
    // The model placeholder counts as known under any known maker.
    EXPECT_TRUE(collection.IsKnownCamera("Alpha", " Model..."));
    EXPECT_FALSE(collection.IsKnownCamera("Beta", "Z0"));
    // Asking for the models of an unknown maker fails an assertion instead of returning an empty
    // list.
    EXPECT_THROW(collection.GetModels("Beta"), XAssertionFailedException);
}

TEST(CameraFile, DetailsWithAndWithoutTheSecondNumber)
{
    const XKnownCameraCollection collection = Parse("two-makers", kTwoMakers);
    const boost::shared_ptr<XCameraModelDetails> z1 = collection.FindDetails("Zeta", "Z1");
    ASSERT_TRUE(z1);
    EXPECT_EQ("Zeta", z1->GetManufacturer());
    EXPECT_EQ("Z1", z1->GetModel());
    EXPECT_EQ(8.47e-6f, z1->GetPixelSize());
    EXPECT_EQ(9e-6f, z1->GetSecondNumber());
    const boost::shared_ptr<XCameraModelDetails> z0 = collection.FindDetails("Zeta", "Z0");
    ASSERT_TRUE(z0);
    // When the second number is absent, it takes the pixel size.
    EXPECT_EQ(5e-6f, z0->GetSecondNumber()) << "no second number: the pixel size";
    EXPECT_FALSE(collection.FindDetails("Zeta", " Model...")) << "the placeholder never has a pixel size";
    EXPECT_FALSE(collection.FindDetails("Alpha", "Z1"));
}

TEST(CameraFile, OneModelNameUnderTwoMakersKeepsEachMakersDetails)
{
    // The camera's children are read whatever their tag names, so <m> and <p> work like <model>
    // and <pixelsize>.
    const XKnownCameraCollection collection =
        Parse("shared-model", "<manufacturer><name>Make1</name><camera><m>X100</m><p>5e-6</p></camera></manufacturer>"
                              "<manufacturer><name>Make2</name><camera><m>X100</m><p>7e-6</p></camera>"
                              "<camera><m>X100</m><p>9e-6</p></camera></manufacturer>");
    EXPECT_EQ((Names{" Model...", "X100"}), *collection.GetModels("Make1"));
    // A repeated model is listed again, but its lookup finds the first entry's pixel size.
    EXPECT_EQ((Names{" Model...", "X100", "X100"}), *collection.GetModels("Make2")) << "a duplicate is listed twice";
    EXPECT_EQ(5e-6f, PixelSizeOf(collection, "Make1", "X100"));
    EXPECT_EQ(7e-6f, PixelSizeOf(collection, "Make2", "X100")) << "the first details of a duplicate stay";
}

TEST(CameraFile, CamerasWithoutAUsablePixelSizeAreLeftOut)
{
    // Left out: non-numeric, zero, negative, infinite, empty and missing sizes; a camera with no
    // children; a model name that holds an element; and sizes outside 0.5 to 30 micrometres. That
    // excludes 1e-9, 1, 0.49e-6 and 30.1e-6, while both ends of the range are kept.
    const XKnownCameraCollection collection = Parse("bad-sizes", "<manufacturer><name>M</name>"
                                                                 "<camera><m>Text</m><p>unknown</p></camera>"
                                                                 "<camera><m>Zero</m><p>0</p></camera>"
                                                                 "<camera><m>Negative</m><p>-5e-6</p></camera>"
                                                                 "<camera><m>Infinite</m><p>1e999</p></camera>"
                                                                 "<camera><m>Empty</m><p></p></camera>"
                                                                 "<camera><m>NoSize</m></camera>"
                                                                 "<camera></camera>"
                                                                 "<camera><m><b>Bold</b></m><p>5e-6</p></camera>"
                                                                 "<camera><m>Spaced</m><p>  +4.5e-6um</p></camera>"
                                                                 "<camera><m>Nanometre</m><p>1e-9</p></camera>"
                                                                 "<camera><m>Metre</m><p>1</p></camera>"
                                                                 "<camera><m>Smallest</m><p>0.5e-6</p></camera>"
                                                                 "<camera><m>Below</m><p>0.49e-6</p></camera>"
                                                                 "<camera><m>Largest</m><p>30e-6</p></camera>"
                                                                 "<camera><m>Beyond</m><p>30.1e-6</p></camera>"
                                                                 "</manufacturer>");
    // Pixels of 0.5 to 30 micrometres, as real sensors have.
    EXPECT_EQ((Names{" Model...", "Spaced", "Smallest", "Largest"}), *collection.GetModels("M"));
    // Leading spaces and a plus sign are accepted, and the trailing letters after the number are
    // ignored.
    EXPECT_EQ(4.5e-6f, PixelSizeOf(collection, "M", "Spaced")) << "read as the C library reads a number";
}

TEST(CameraFile, CommentsAndPrettyPrintingChangeNothing)
{
    // An XML declaration, comments between and inside elements, and indentation.
    const std::string pretty = "<?xml version=\"1.0\"?>\n"
                               "<!-- cameras -->\n"
                               "<manufacturer>\n"
                               "  <name>Zeta</name>\n"
                               "  <camera>\n"
                               "    <model>Z1</model>\n"
                               "    <!-- metres per pixel -->\n"
                               "    <pixelsize>8.47e-6</pixelsize>\n"
                               "    <second>9e-6</second>\n"
                               "  </camera>\n"
                               "  <!-- retired -->\n"
                               "  <camera>\n"
                               "    <model>Z0</model>\n"
                               "    <pixelsize>5e-6</pixelsize>\n"
                               "  </camera>\n"
                               "</manufacturer>\n"
                               "<!-- next maker -->\n"
                               "<manufacturer>\n"
                               "  <name>Alpha</name>\n"
                               "  <camera><model>A7</model><pixelsize>6.4e-6</pixelsize></camera>\n"
                               "</manufacturer>\n";
    const XKnownCameraCollection compact = Parse("two-makers", kTwoMakers);
    const XKnownCameraCollection collection = Parse("pretty", pretty);
    EXPECT_EQ(*compact.GetManufacturers(), *collection.GetManufacturers());
    for (const char* make : {"Alpha", "Zeta"})
        EXPECT_EQ(*compact.GetModels(make), *collection.GetModels(make)) << make;
    EXPECT_EQ(8.47e-6f, PixelSizeOf(collection, "Zeta", "Z1"));
    EXPECT_EQ(9e-6f, collection.FindDetails("Zeta", "Z1")->GetSecondNumber());
}

TEST(CameraFile, MakersWithoutANameAreLeftOut)
{
    // Both a maker with no name element and one with an empty name are dropped together with their
    // cameras.
    const XKnownCameraCollection collection =
        Parse("no-names", "<manufacturer><camera><m>X</m><p>5e-6</p></camera></manufacturer>"
                          "<manufacturer><name></name><camera><m>Y</m><p>5e-6</p></camera></manufacturer>"
                          "<manufacturer><name>Good</name><camera><m>Z</m><p>5e-6</p></camera></manufacturer>");
    EXPECT_EQ((Names{" Manufacturer...", "Good"}), *collection.GetManufacturers());
}

TEST(CameraFile, NamesKeepTheirBytesAndAByteOrderMarkIsSkipped)
{
    const std::string maker = "Zei\xC3\x9F"; // UTF-8
    // The text starts with the UTF-8 byte order mark, which is skipped. Names are then compared
    // byte for byte.
    const XKnownCameraCollection collection =
        Parse("utf8-bom", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<manufacturer><name>" +
                              maker + "</name><camera><m>\xC3\xA9</m><p>5e-6</p></camera></manufacturer>");
    EXPECT_TRUE(collection.IsKnownCamera(maker, "\xC3\xA9"));

    // A text that stops inside a multi-byte character is read up to its end, not past it.
    XKnownCameraCollection cut((Path()), Path());
    // Each text ends just after the lead byte of a multi-byte sequence. The load fails and the
    // collection stays unloaded.
    EXPECT_FALSE(cut.LoadText("<?xml version=\"1.0\"?><manufacturer><name>Zei\xC3"));
    EXPECT_FALSE(cut.LoadText("<?xml version=\"1.0\"?><manufacturer><name>x</name><camera><m>\xF0"));
    EXPECT_FALSE(cut.IsLoaded());
}

std::string Repeated(const std::string& text, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// A camera whose pixel-size element holds `levels` nested elements after its number: the
// deepest of them lies 3 + levels down.
std::string CameraNestedBelowItsSize(std::size_t levels)
{
    // manufacturer, camera and p make 3 levels, so 13 extra levels give a depth of 16.
    return "<manufacturer><name>Deep</name><camera><m>D1</m><p>5e-6" + Repeated("<n>", levels) +
           Repeated("</n>", levels) + "</p></camera></manufacturer>";
}

// The XML parser calls itself once per level of nesting: a file nested deeper than a
// camera file ever is (16 levels) is refused before it is parsed, as a malformed one, so
// that no file can exhaust the stack. What the parser reads flat (comments, CDATA,
// attribute values, character references up to their ';') neither adds levels nor
// closes them.
TEST(CameraFile, NestingDeeperThanACameraFileNeedsIsRefusedBeforeParsing)
{
    const std::size_t kFarBeyondAnyStack = 100000;
    // The limit is 16 levels, so 16 loads and 17 is refused. Markup inside a comment, CDATA or an
    // attribute value adds no depth. An end tag inside an unfinished character reference or an
    // attribute value closes nothing, so each repeat adds one level.
    const struct
    {
        const char* name;
        std::string text;
        bool loads;
    } cases[] = {
        {"16 levels", CameraNestedBelowItsSize(13), true},
        {"17 levels", CameraNestedBelowItsSize(14), false},
        {"elements", Repeated("<manufacturer>", kFarBeyondAnyStack), false},
        {"closed elements", CameraNestedBelowItsSize(kFarBeyondAnyStack), false},
        {"levels in a comment", "<!--" + Repeated("<a>", kFarBeyondAnyStack) + "-->" + kTwoMakers, true},
        {"levels in CDATA",
         "<manufacturer><name>Zeta</name><camera><m>Z1</m><p>8.47e-6<![CDATA[" + Repeated("<a>", kFarBeyondAnyStack) +
             "]]></p></camera></manufacturer>",
         true},
        {"levels in an attribute value",
         "<manufacturer note=\"" + Repeated("<a>", kFarBeyondAnyStack) +
             "\"><name>Zeta</name>"
             "<camera><m>Z1</m><p>8.47e-6</p></camera></manufacturer>",
         true},
        {"end tags inside character references", Repeated("<a>&#x</a>x1;", kFarBeyondAnyStack), false},
        {"end tags inside attribute values", Repeated("<a b='</a>'>", kFarBeyondAnyStack), false},
    };
    for (const auto& c : cases)
    {
        XKnownCameraCollection collection((Path()), Path());
        // The result of LoadText and the state IsLoaded reports must agree.
        EXPECT_EQ(c.loads, collection.LoadText(c.text)) << c.name;
        EXPECT_EQ(c.loads, collection.IsLoaded()) << c.name;
    }
    // Smaller forms of the same for the fuzzer to start from.
    SaveSeed("camera", "nested", Bytes(cases[1].text.begin(), cases[1].text.end()));
    const std::string references = Repeated("<a>&#x</a>x1;", 20);
    SaveSeed("camera", "nested-references", Bytes(references.begin(), references.end()));
}

TEST(CameraFile, NestingIsCountedAsTheParserReadsTheText)
{
    // Each case checks the exact depth: deeper than levels - 1 but not deeper than levels. For
    // example, "<a><b/></a><c><d></d></c>" peaks at 2, a stray "</a>" at the start does not lower
    // the count, and "</a b>" still closes a.
    const struct
    {
        const char* text;
        std::size_t levels;
    } cases[] = {
        {"", 0},
        {"<a/>", 0},
        {"<a>", 1},
        {"<a><b/></a><c><d></d></c>", 2},
        {"<a x='1' y = \"/>\" z=2>", 1},
        {"<?XML version='>'?><a>", 1},
        {"<!DOCTYPE a><a>", 1},
        {"<!DOCTYPE a [<!ELEMENT a ANY>]><a>", 0},
        {"text <a><b>", 0},
        {"<a>text &#60; &amp; <b>", 2},
        {"<a>&#x<b>x1;<c>", 2},
        {"<a>&#<b>;<c>", 1},
        {"</a><b><c>", 2},
        {"<a></a b><c>", 1},
        {"<a x=\"'\"><b>", 2},
        {"<a x=y'><b>", 0},
        {"<_a><\xC3\xA9><b>", 3},
        {"<1a><b>", 1},
    };
    for (const auto& c : cases)
    {
        // With a depth of 0 there is no lower bound to check.
        EXPECT_TRUE(c.levels == 0 || XMLNestsDeeperThan(c.text, c.levels - 1)) << c.text;
        EXPECT_FALSE(XMLNestsDeeperThan(c.text, c.levels)) << c.text;
    }
}

TEST(CameraFile, DocumentWithoutCamerasLoadsNothing)
{
    for (const char* text : {"", "<cameras/>", "<manufacturer><name>Empty</name></manufacturer>",
                             "<manufacturer><name>Unusable</name><camera><m>Z</m><p>0</p></camera></manufacturer>"})
    {
        // Nothing usable means not loaded, and the maker list holds only its placeholder.
        const XKnownCameraCollection collection = Parse("empty", text);
        EXPECT_FALSE(collection.IsLoaded()) << text;
        EXPECT_EQ((Names{" Manufacturer..."}), *collection.GetManufacturers()) << text;
    }
}

TEST(CameraFile, FirstFileThatLoadsWins)
{
    const Path good = WriteFile("cameras-good.xml", kTwoMakers);
    const Path other = WriteFile("cameras-other.xml",
                                 "<manufacturer><name>Other</name><camera><m>O</m><p>1e-6</p></camera></manufacturer>");
    const Path malformed = WriteFile("cameras-malformed.xml", "<manufacturer><name>Broken</name><camera>");
    const Path missing(new std::string(::testing::TempDir() + "no-such-cameras.xml"));
    // The seed is a single unclosed manufacturer tag.
    SaveSeed("camera", "malformed", Bytes{'<', 'm', 'a', 'n', 'u', 'f', 'a', 'c', 't', 'u', 'r', 'e', 'r', '>'});
    // The listed count includes the placeholder: Zeta's file gives 3 entries and Other's gives 2.
    // A missing, malformed or absent first file gives way to the second.
    const struct
    {
        const char* name;
        Path first;
        Path second;
        const char* expectedMaker; // null: nothing loaded
        std::size_t listed;        // entries of the manufacturer list
    } cases[] = {
        {"first good", good, other, "Zeta", 3},
        {"first malformed", malformed, good, "Zeta", 3},
        {"first missing", missing, other, "Other", 2},
        {"first absent", Path(), good, "Zeta", 3},
        {"both malformed", malformed, malformed, nullptr, 1},
        {"none", Path(), Path(), nullptr, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const XKnownCameraCollection collection(c.first, c.second);
        EXPECT_EQ(c.expectedMaker != nullptr, collection.IsLoaded());
        if (c.expectedMaker != nullptr)
        {
            EXPECT_TRUE(collection.IsKnownManufacturer(c.expectedMaker));
        }
        EXPECT_EQ(c.listed, collection.GetManufacturers()->size());
    }
    XKnownCameraCollection collection((Path()), Path());
    // A malformed file makes LoadFile return false and leaves the collection unloaded.
    EXPECT_FALSE(collection.LoadFile(*malformed));
    EXPECT_FALSE(collection.IsLoaded());
    // The missing path was never written, so only these three files are removed.
    for (const Path& path : {good, other, malformed})
        std::remove(path->c_str());
}
