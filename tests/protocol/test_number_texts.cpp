// The numbers' own reader and writer against the C++ library's <charconv>, which the desktop's
// library has and the page's has not: both builds run ReadNumber and ShortestText, and here they
// give what std::from_chars and std::to_chars give.
#include "numbers.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

Q_DECLARE_METATYPE(std::string)

namespace {

std::string library(float value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// What the desktop read before: std::from_chars of a plain decimal, its range errors as
// ReadNumber took them (too large: no number; a fraction too small: zero).
std::optional<double> libraryReads(const std::string& text) {
    std::string_view digits = text;
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || digits.front() == '-') {
        digits.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        const auto whole = digits.substr(0, digits.find('.'));
        if (whole.find_first_not_of('0') != std::string_view::npos) {
            return std::nullopt;
        }
        value = 0;
    } else if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

class TestNumberTexts : public QObject {
    Q_OBJECT
  private slots:
    void writesShortest_data();
    void writesShortest();
    void writesAsTheLibraryDoes();
    void readsAsTheLibraryDoes_data();
    void readsAsTheLibraryDoes();
    void readsRandomDecimalsAsTheLibraryDoes();
};

void TestNumberTexts::writesShortest_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<std::string>("text");
    QTest::newRow("whole") << 131.0F << std::string("131");
    QTest::newRow("fraction") << 12.25F << std::string("12.25");
    QTest::newRow("a tenth") << 0.1F << std::string("0.1");
    QTest::newRow("negative") << -3.5F << std::string("-3.5");
    QTest::newRow("zero") << 0.0F << std::string("0");
    QTest::newRow("negative zero") << -0.0F << std::string("-0");
    QTest::newRow("exponent shorter") << 100000.0F << std::string("1e+05");
    QTest::newRow("a tie goes plain") << 10000.0F << std::string("10000");
    QTest::newRow("tiny") << 1e-08F << std::string("1e-08");
    QTest::newRow("huge") << 1e21F << std::string("1e+21");
    QTest::newRow("largest float")
        << std::numeric_limits<float>::max() << std::string("3.4028235e+38");
    QTest::newRow("smallest float")
        << std::numeric_limits<float>::denorm_min() << std::string("1e-45");
    QTest::newRow("power of two, narrow below") << 8388608.0F << std::string("8388608");
    QTest::newRow("power of two, far side") << std::ldexp(1.0F, 90) << std::string("1.2379401e+27");
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << std::string("inf");
    QTest::newRow("minus infinity")
        << -std::numeric_limits<float>::infinity() << std::string("-inf");
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << std::string("nan");
}

void TestNumberTexts::writesShortest() {
    QFETCH(float, value);
    QFETCH(std::string, text);
    QCOMPARE(ShortestText(value), text);
    QCOMPARE(ShortestText(value), library(value));
}

// Every power of two and its neighbours (where the interval that reads back is lopsided), and
// one float in 4099 of all others, spread over every exponent.
void TestNumberTexts::writesAsTheLibraryDoes() {
    int compared = 0;
    const auto compare = [&compared](std::uint32_t bits) {
        const float value = std::bit_cast<float>(bits);
        if (!std::isfinite(value)) {
            return true;
        }
        ++compared;
        return ShortestText(value) == library(value);
    };
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        for (std::uint32_t sign : {0U, 0x80000000U}) {
            const std::uint32_t power = sign | exponent << 23;
            for (std::uint32_t bits : {power, power + 1, power + 2, power - 1, power - 2}) {
                QVERIFY2(compare(bits), library(std::bit_cast<float>(bits)).c_str());
            }
        }
    }
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFU; bits += 4099) {
        const auto at = static_cast<std::uint32_t>(bits);
        QVERIFY2(compare(at), library(std::bit_cast<float>(at)).c_str());
    }
    QVERIFY(compared > 1000000);
}

void TestNumberTexts::readsAsTheLibraryDoes_data() {
    QTest::addColumn<std::string>("text");
    QTest::newRow("whole") << std::string("100");
    QTest::newRow("plus") << std::string("+7.5");
    QTest::newRow("minus") << std::string("-0.1");
    QTest::newRow("point first") << std::string(".5");
    QTest::newRow("point last") << std::string("5.");
    QTest::newRow("many digits") << std::string("123456789012345678901234567890.123456789");
    QTest::newRow("halfway between two doubles") << std::string("9007199254740993");
    QTest::newRow("just past halfway") << std::string("9007199254740993.0000000000000000001");
    QTest::newRow("largest double")
        << std::string("179769313486231570814527423731704356798070567525844996598917476803157260780"
                       "028538760589558632766878171540458953514382464234321326889464182768467546703"
                       "537516986049910576551282076245490090389328944075868508455133942304583236903"
                       "222948165808559332123348274797826204144723168738177180919299881250404026184"
                       "124858368");
    QTest::newRow("beyond a double") << std::string(400, '9');
    QTest::newRow("tiny fraction") << "0." + std::string(400, '0') + "1";
    QTest::newRow("smallest double") << "0." + std::string(323, '0') + "5";
    QTest::newRow("zeros") << std::string("000.000");
}

void TestNumberTexts::readsAsTheLibraryDoes() {
    QFETCH(std::string, text);
    const std::optional<double> read = ReadNumber(text);
    const std::optional<double> expected = libraryReads(text);
    QCOMPARE(read.has_value(), expected.has_value());
    if (read) {
        QCOMPARE(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected));
    }
}

// Decimals of up to 40 digits with the point anywhere: the same double, bit for bit.
void TestNumberTexts::readsRandomDecimalsAsTheLibraryDoes() {
    QRandomGenerator random(20261213);
    for (int n = 0; n < 200000; ++n) {
        std::string text = random.bounded(2) ? "-" : "";
        const int digits = 1 + random.bounded(40);
        const int point = random.bounded(digits + 1);
        for (int i = 0; i < digits; ++i) {
            text += i == point ? "." : "";
            text += static_cast<char>('0' + random.bounded(10));
        }
        const std::optional<double> read = ReadNumber(text);
        const std::optional<double> expected = libraryReads(text);
        QVERIFY2(read.has_value() == expected.has_value(), text.c_str());
        QVERIFY2(!read ||
                     std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(*expected),
                 text.c_str());
    }
}

QTEST_APPLESS_MAIN(TestNumberTexts)
#include "test_number_texts.moc"
