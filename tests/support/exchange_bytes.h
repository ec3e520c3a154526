// Builds exchange files byte by byte from the file layout alone, for the
// readers' tests and the stand-in host. Little-endian throughout; a text is a
// 32-bit length and the bytes without a terminating zero.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class ExchangeBytes {
public:
    ExchangeBytes& u8(uint8_t v);
    ExchangeBytes& i16(int16_t v);
    ExchangeBytes& i32(int32_t v);
    ExchangeBytes& f32(float v);
    ExchangeBytes& text(const std::string& s);
    ExchangeBytes& raw(const std::string& s);
    ExchangeBytes& zeros(size_t n);
    ExchangeBytes& append(const ExchangeBytes& other) { return raw(other.bytes_); }

    const std::string& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

// The values of a settings record that tests look at; every other field is
// written with a fixed value of its own.
struct HandSettings {
    uint8_t snap = 1;
    float grid[2] = {24.0f, 30.0f};
    int16_t penStyle = 7;
    float penWidth = 2.6f;                    // stored rounded: 3
    float extents[4] = {-1000.0f, -2000.0f, 1500.0f, 2500.0f};
    int16_t primaryOption = 5090;
    int16_t penColour[3] = {0x1111, 0x2222, 0x3333};
    int32_t fontAHeight = 20;                 // stored negated
    int32_t fontAWeight = 700;
    std::string fontAFace = "Times New Roman";
    int32_t fontBHeight = 30;
    std::string fontBFace = "Courier New";
    float drawingScale = 48.0f;
    int16_t curveSteps = 12;
    int16_t unitSystem = 4;
    int16_t colour114[3] = {0, 192, 0};
    uint16_t customRed0 = 0x12AB;             // low byte 0xAB is kept
    std::string caption = "Front elevation";
    int32_t newObjectCategory = 77;           // block 1484
    int32_t objectSerial = 500;
    int32_t pointSerial = 9000;
    // The custom colour list as COLORREF values (0x00BBGGRR), written as
    // 16-bit channels with the byte repeated; empty: (i, 0x0100 + i, 0x0203).
    std::vector<uint32_t> customColours;
};

// Header: session, version, 16-bit word, program folder, texture folder.
void AppendHeader(ExchangeBytes& b, int32_t session, int32_t version = 5000,
                  const std::string& programFolder = "C:\\Quarl",
                  const std::string& textureFolder = "C:\\Quarl\\TEXTURES");
// A settings record with its tag 100 and fields 2 to 50.
void AppendSettings(ExchangeBytes& b, const HandSettings& s = HandSettings{});
void AppendLayer(ExchangeBytes& b, const std::string& name, uint8_t visible, uint8_t active,
                 float height);

struct HandPoint {
    int32_t serial = 1;
    int16_t kind = 1;
    uint8_t selected = 0;
    float x = 0, y = 0, z = 0;
    int32_t texture1 = 0;
    int32_t texture2 = 0;
    int32_t hostValue = 0;    // the single 32-bit host value
    float segmentHeight = 0;
};

struct HandObject {
    int32_t serial = 1;
    int16_t kind = 8;
    int32_t subKind = 0;
    uint8_t closed = 1;
    int16_t penColour[3] = {1, 2, 3};
    float penWidth = 1.5f;
    int16_t ringCount = 1;
    int32_t paintKind = 0;
    int32_t textures[4] = {0, 0, 0, 0};
    float baseHeight = 0;
    int32_t categoryBits = 2;
    float shape[5] = {0, 0, 0, 0, 0};
    int32_t orientation = 0;
    std::vector<HandPoint> points;
    // The point count written; -1 writes points.size().
    int64_t pointCountOnFile = -1;
    // The attribute block's point count; -1 writes pointCountOnFile's.
    int64_t attributePointCount = -1;
};

// The attribute block (185 bytes) with its point count.
void AppendAttributes(ExchangeBytes& b, const HandObject& o);
// The 143-byte point.
void AppendPoint(ExchangeBytes& b, const HandPoint& p);
// Point count and points.
void AppendPointList(ExchangeBytes& b, const HandObject& o);
// Tag 300, attributes and points; the caller appends the kind block.
void AppendObjectStart(ExchangeBytes& b, const HandObject& o);

// A 60-byte opening block: style at 2, parent point indices at 4 and 8,
// floats at 20 and 24, nonzero words at 32, 36 and 40 that the reader clears.
std::string OpeningBlock(int16_t style, int32_t firstIndex, int32_t secondIndex, float size20,
                         float size24);
// A 60-byte LOGFONTA with the height and face.
std::string FontBlock(int32_t height, const std::string& face);

// A whole exchange file: header, settings, an active "First Floor" and one
// Picture object (serial 41, first point selected) with the image path.
std::string DesignWithChosenPicture(int32_t session, const std::string& imagePath);
// The start of the reply to DesignWithChosenPicture: header, the chosen
// picture's id, its floor's name and the tag and serial of its record.
std::string ReplyStartForChosenPicture();
// The same picture, chosen by the host (its first point selected) or not.
std::string DesignWithPicture(int32_t session, const std::string& imagePath, bool chosen);

// A rectangle of the picture plane (x across, z down) painted as paintKind
// (901 material, 902 colour, 903 replicate, 904 fill) in the colour.
struct HandPaint {
    int32_t paintKind = 904;
    float left = 0, top = 0, right = 0, bottom = 0;
    int16_t colour[3] = {0, 0, 0};
    int32_t texture = 0;
};
// Header (with the texture folder), settings, an active "First Floor" with a
// chosen picture of the image and the paint rectangles after it.
std::string DesignWithPaintedPicture(int32_t session, const std::string& imagePath, const HandSettings& settings,
                                     const std::vector<HandPaint>& paint,
                                     const std::string& textureFolder = "C:\\Quarl\\TEXTURES");

// The sample a user would recognise, as the run command starts the editor
// on it: a new design's colours, scale 36 and extents of 2400 each way, the
// program folder's texture library, and a chosen picture of the photo (of
// the given height in pixels) whose base line is placed so that the photo
// is centred on the design.
std::string SampleRunDesign(int32_t session, const std::string& programFolder, const std::string& photo,
                            int32_t photoHeight);

// A host design of the given number of top-level objects on "First Floor":
// mostly four-point walls with a window each, every tenth a text, every
// fiftieth a picture and every hundredth an attached group. Used where size
// matters: benchmarks and fuzz seeds.
std::string SampleDesign(int32_t objects);
