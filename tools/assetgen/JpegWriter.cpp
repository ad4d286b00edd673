/*
 * Encodes 32-bit pixels as a complete baseline JPEG in memory, and can save the result to a file.
 * The headers go out first, then the picture is walked in 8x8 blocks from left to right and top to
 * bottom, with Y, Cb and Cr blocks interleaved. Each block is transformed, quantised and
 * Huffman-coded into one bit stream that is appended to the same byte vector as the headers. A
 * decoder sees only what the headers declare, so the quantiser and Huffman tables written there
 * must be the very ones the blocks are coded with. Blocks depend on their predecessors through a
 * running DC value, so their order is fixed.
 */
#include "tools/assetgen/JpegWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace assetgen {
namespace {

// The example tables of the JPEG standard (Annex K), in natural order.
const int kLumaQuant[64] = {
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99 };
const int kChromaQuant[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99 };
// Entry i is the natural-order position (row * 8 + column) of the i-th coefficient in the stream:
// entry 2 is 8, which is row 1, column 0.
const int kZigzag[64] = {
    0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63 };

// In each pair, Bits[n] counts the codes of length n + 1 and Vals lists their symbols in code
// order, so the counts must add up to the number of values.
const std::uint8_t kDcLumaBits[16] = { 0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 };
const std::uint8_t kDcLumaVals[12] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
const std::uint8_t kDcChromaBits[16] = { 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 };
const std::uint8_t kDcChromaVals[12] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
const std::uint8_t kAcLumaBits[16] = { 0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d };
const std::uint8_t kAcLumaVals[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
    0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa };
const std::uint8_t kAcChromaBits[16] = { 0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77 };
const std::uint8_t kAcChromaVals[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
    0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0,
    0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26,
    0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5,
    0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa };

// A length of 0 marks a symbol that has no code; Put would then write nothing at all.
struct HuffCode {
    std::uint16_t code = 0;
    std::uint8_t length = 0;
};

using HuffTable = std::array<HuffCode, 256>;

// Assigns canonical codes: consecutive numbers within one length, doubled on the step to the next.
// For the DC luma table, symbol 0 gets 00, the next code 1 doubles to 2, so symbols 1 to 5 get 010
// to 110 and symbol 6 gets 1110. A decoder rebuilds the codes by the same rule, so they must not
// be assigned differently.
HuffTable BuildTable(const std::uint8_t* bits, const std::uint8_t* values)
{
    HuffTable table {};
    int code = 0;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < bits[length - 1]; ++i) {
            table[values[k++]] = { static_cast<std::uint16_t>(code), static_cast<std::uint8_t>(length) };
            ++code;
        }
        code <<= 1;
    }
    return table;
}

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : m_out(out) {}

    // Appends the low `length` bits, highest first. At most 7 bits are waiting on entry and a code
    // has at most 16, so the 32-bit buffer always has room; bits pushed out at its top have
    // already been written.
    void Put(std::uint32_t bits, int length)
    {
        m_buffer = (m_buffer << length) | (bits & ((1u << length) - 1));
        m_count += length;
        while (m_count >= 8) {
            const std::uint8_t byte = static_cast<std::uint8_t>(m_buffer >> (m_count - 8));
            m_out.push_back(byte);
            // Inside the coded data a bare 0xFF would be read as the start of a marker; the zero
            // after it tells the decoder that it is data.
            if (byte == 0xFF)
                m_out.push_back(0); // byte stuffing
            m_count -= 8;
        }
    }

    // Call once after the last block and before the end marker, or the final bits are lost. With
    // 101 waiting, five ones are added and the byte is 10111111.
    void Flush()
    {
        if (m_count > 0)
            Put(0x7F, 8 - m_count); // pad with ones
    }

private:
    std::vector<std::uint8_t>& m_out;
    std::uint32_t m_buffer = 0;
    // Bits still waiting in the low end of m_buffer; 0 to 7 between calls.
    int m_count = 0;
};

// JPEG stores its 16-bit numbers high byte first.
void PutWord(std::vector<std::uint8_t>& out, int value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// Quality 50 keeps the base table (scale 100), 25 doubles it, and 100 gives scale 0, which the
// clamp turns into all ones. At quality 90 the scale is 20, so 16 becomes (320 + 50) / 100 = 3.
// The upper limit of 255 keeps each entry in the single byte WriteHeaders stores.
std::array<int, 64> ScaledQuant(const int* base, int quality)
{
    quality = std::clamp(quality, 1, 100);
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    std::array<int, 64> table {};
    for (int i = 0; i < 64; ++i)
        table[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
    return table;
}

// Width and height go into 16-bit fields, so neither may exceed 65535.
void WriteHeaders(std::vector<std::uint8_t>& out, int width, int height,
    const std::array<int, 64>& lumaQuant, const std::array<int, 64>& chromaQuant)
{
    out.insert(out.end(), { 0xFF, 0xD8 }); // SOI
    out.insert(out.end(), { 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0 });
    out.insert(out.end(), { 0xFF, 0xDB });
    // A segment length counts its own two bytes but not the marker; here it adds two tables of one
    // id byte and 64 values each.
    PutWord(out, 2 + 2 * 65);
    for (int t = 0; t < 2; ++t) {
        out.push_back(static_cast<std::uint8_t>(t));
        const auto& quant = t == 0 ? lumaQuant : chromaQuant;
        // The file wants the table in zigzag order, while ScaledQuant keeps natural order.
        for (int i = 0; i < 64; ++i)
            out.push_back(static_cast<std::uint8_t>(quant[kZigzag[i]]));
    }
    out.insert(out.end(), { 0xFF, 0xC0 }); // SOF0
    PutWord(out, 17);
    out.push_back(8);
    PutWord(out, height);
    PutWord(out, width);
    out.push_back(3);
    // Three bytes per component: its id, the sampling factors (0x11 is 1x1, so no subsampling) and
    // its quantiser table, 0 for Y and 1 for both chroma components.
    out.insert(out.end(), { 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1 });

    struct HuffmanTable {
        // The high digit is the class (0 for DC, 1 for AC), the low digit the table number that
        // the scan header refers to.
        int id;
        const std::uint8_t* bits;
        const std::uint8_t* values;
        int count;
    };
    const HuffmanTable tables[4] = { { 0x00, kDcLumaBits, kDcLumaVals, 12 }, { 0x10, kAcLumaBits, kAcLumaVals, 162 },
        { 0x01, kDcChromaBits, kDcChromaVals, 12 }, { 0x11, kAcChromaBits, kAcChromaVals, 162 } };
    for (const HuffmanTable& table : tables) {
        out.insert(out.end(), { 0xFF, 0xC4 });
        PutWord(out, 2 + 1 + 16 + table.count);
        out.push_back(static_cast<std::uint8_t>(table.id));
        out.insert(out.end(), table.bits, table.bits + 16);
        out.insert(out.end(), table.values, table.values + table.count);
    }
    out.insert(out.end(), { 0xFF, 0xDA }); // SOS
    PutWord(out, 12);
    // Each component id is followed by its DC and AC table numbers, which must agree with the
    // tables EncodeJpeg passes to EncodeBlock. The closing 0, 63, 0 declares one pass over all
    // coefficients.
    out.insert(out.end(), { 3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0 });
}

// Separable 8x8 forward DCT-II with the JPEG normalisation.
void ForwardDct(const float* in, float* out)
{
    // Built on first use. Row u holds the cosine of frequency u, already scaled, so a flat block
    // of value v comes out with a DC of 8v.
    static const auto kCos = [] {
        std::array<float, 64> c {};
        for (int u = 0; u < 8; ++u) {
            const double cu = u == 0 ? std::sqrt(0.125) : 0.5;
            for (int x = 0; x < 8; ++x)
                c[u * 8 + x] = static_cast<float>(cu * std::cos((2 * x + 1) * u * M_PI / 16.0));
        }
        return c;
    }();
    float tmp[64];
    // Rows first, then columns: two passes of 512 multiplications in place of 4096 for the direct
    // sum.
    for (int y = 0; y < 8; ++y) {
        for (int u = 0; u < 8; ++u) {
            float sum = 0;
            for (int x = 0; x < 8; ++x)
                sum += kCos[u * 8 + x] * in[y * 8 + x];
            tmp[y * 8 + u] = sum;
        }
    }
    for (int u = 0; u < 8; ++u) {
        for (int v = 0; v < 8; ++v) {
            float sum = 0;
            for (int y = 0; y < 8; ++y)
                sum += kCos[v * 8 + y] * tmp[y * 8 + u];
            out[v * 8 + u] = sum;
        }
    }
}

int BitLength(int value)
{
    value = value < 0 ? -value : value;
    int length = 0;
    while (value) {
        ++length;
        value >>= 1;
    }
    return length;
}

// The length is sent beforehand as part of a Huffman symbol, so only the bare bits follow.
// Negative values are shifted so that their top bit is 0: with length 3, 5 is sent as 101 and -5
// as -5 + 8 - 1 = 2, or 010.
void PutValue(BitWriter& writer, int value, int length)
{
    if (length == 0)
        return;
    const int bits = value < 0 ? value + (1 << length) - 1 : value;
    writer.Put(static_cast<std::uint32_t>(bits), length);
}

void EncodeBlock(BitWriter& writer, const float* block, const std::array<int, 64>& quant, int& previousDc,
    const HuffTable& dc, const HuffTable& ac)
{
    float coefficients[64];
    ForwardDct(block, coefficients);
    int zz[64];
    for (int i = 0; i < 64; ++i) {
        const int k = kZigzag[i];
        zz[i] = static_cast<int>(std::lround(coefficients[k] / quant[k]));
    }
    // Only the change from the component's previous block is coded, so flat areas cost very
    // little. The caller keeps one previousDc per component.
    const int diff = zz[0] - previousDc;
    previousDc = zz[0];
    const int dcLength = BitLength(diff);
    writer.Put(dc[dcLength].code, dc[dcLength].length);
    PutValue(writer, diff, dcLength);

    int run = 0;
    for (int i = 1; i < 64; ++i) {
        if (zz[i] == 0) {
            ++run;
            continue;
        }
        // A symbol has room for a run of 15 at most, so 0xF0 stands for sixteen zeros. Twenty
        // zeros before a 3 give one 0xF0, then run 4 with length 2, symbol 0x42.
        while (run >= 16) {
            writer.Put(ac[0xF0].code, ac[0xF0].length);
            run -= 16;
        }
        const int length = BitLength(zz[i]);
        const int symbol = (run << 4) | length;
        writer.Put(ac[symbol].code, ac[symbol].length);
        PutValue(writer, zz[i], length);
        run = 0;
    }
    // The end-of-block symbol covers all trailing zeros. If the last coefficient is nonzero, the
    // block is already full and the symbol must be left out.
    if (run > 0)
        writer.Put(ac[0x00].code, ac[0x00].length);
}

} // namespace

std::vector<std::uint8_t> EncodeJpeg(const unsigned char* argb, int width, int height, int stride, int quality)
{
    static const HuffTable dcLuma = BuildTable(kDcLumaBits, kDcLumaVals);
    static const HuffTable acLuma = BuildTable(kAcLumaBits, kAcLumaVals);
    static const HuffTable dcChroma = BuildTable(kDcChromaBits, kDcChromaVals);
    static const HuffTable acChroma = BuildTable(kAcChromaBits, kAcChromaVals);
    const auto lumaQuant = ScaledQuant(kLumaQuant, quality);
    const auto chromaQuant = ScaledQuant(kChromaQuant, quality);

    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(width) * height / 2);
    WriteHeaders(out, width, height, lumaQuant, chromaQuant);
    BitWriter writer(out);
    // Decoders start their predictors at zero too.
    int dcY = 0, dcCb = 0, dcCr = 0;
    float y[64], cb[64], cr[64];
    for (int by = 0; by < height; by += 8) {
        for (int bx = 0; bx < width; bx += 8) {
            for (int j = 0; j < 8; ++j) {
                const int py = std::min(by + j, height - 1); // repeat the edge into partial blocks
                const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(argb + static_cast<std::size_t>(py) * stride);
                for (int i = 0; i < 8; ++i) {
                    // At width 10 the second block covers columns 8 to 15, and columns 10 to 15
                    // repeat column 9.
                    const std::uint32_t pixel = row[std::min(bx + i, width - 1)];
                    const float r = static_cast<float>((pixel >> 16) & 0xFF);
                    const float g = static_cast<float>((pixel >> 8) & 0xFF);
                    const float b = static_cast<float>(pixel & 0xFF);
                    // JPEG centres samples on zero before the transform. For chroma that shift
                    // cancels the usual offset of 128, so only Y shows it.
                    y[j * 8 + i] = 0.299f * r + 0.587f * g + 0.114f * b - 128.0f;
                    cb[j * 8 + i] = -0.168736f * r - 0.331264f * g + 0.5f * b;
                    cr[j * 8 + i] = 0.5f * r - 0.418688f * g - 0.081312f * b;
                }
            }
            EncodeBlock(writer, y, lumaQuant, dcY, dcLuma, acLuma);
            EncodeBlock(writer, cb, chromaQuant, dcCb, dcChroma, acChroma);
            EncodeBlock(writer, cr, chromaQuant, dcCr, dcChroma, acChroma);
        }
    }
    writer.Flush();
    out.insert(out.end(), { 0xFF, 0xD9 }); // EOI
    return out;
}

bool WriteJpeg(const std::string& path, const unsigned char* argb, int width, int height, int stride, int quality)
{
    const std::vector<std::uint8_t> bytes = EncodeJpeg(argb, width, height, stride, quality);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is called first so that the file is closed even after a short write; its result also
    // catches errors in flushing buffered bytes.
    return std::fclose(file) == 0 && ok;
}

} // namespace assetgen
