// Cutting received bytes into lines, and reading what the user typed as a port.
#include "file_name_bytes.h"
#include "port_text.h"
#include "report_framer.h"
#include "shown_text.h"

#include <QTest>

#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(PortChoice::Kind)
Q_DECLARE_METATYPE(std::u16string)

namespace {

const std::string kReport = "P,00100,00095,00120,00100,00010,00050,00001,00000,00000,\r";

// Feeds the pieces one after the other and collects every line, overlong ones as "<overlong>".
std::vector<std::string> frame(const std::vector<std::string>& pieces) {
    ReportFramer framer;
    std::vector<std::string> lines;
    for (const std::string& piece : pieces) {
        framer.append(piece);
        while (auto line = framer.nextLine()) {
            lines.push_back(line->overlong ? "<overlong>" : line->text);
        }
    }
    return lines;
}

} // namespace

class TestFraming : public QObject {
    Q_OBJECT
  private slots:
    void cutsLines_data();
    void cutsLines();
    void everyCutPointGivesTheSameLine();
    void heldTextStaysWithinTheBuffer();
    void takesAQuietUnfinishedReportOnlyWhenItsFieldsAreClosed_data();
    void takesAQuietUnfinishedReportOnlyWhenItsFieldsAreClosed();
    void takesAQuietReportOnlyWhenWhole_data();
    void takesAQuietReportOnlyWhenWhole();
    void readsPortChoices_data();
    void readsPortChoices();
    void quotesTypedText_data();
    void quotesTypedText();
    void keepsFileNamesAsTheirBytes_data();
    void keepsFileNamesAsTheirBytes();
};

void TestFraming::cutsLines_data() {
    QTest::addColumn<std::vector<std::string>>("pieces");
    QTest::addColumn<std::vector<std::string>>("lines");
    const std::string line = kReport.substr(0, kReport.size() - 1);
    QTest::newRow("whole") << std::vector{kReport} << std::vector{line};
    QTest::newRow("50 + 7") << std::vector{kReport.substr(0, 50), kReport.substr(50)}
                            << std::vector{line};
    QTest::newRow("two in one piece") << std::vector{kReport + kReport} << std::vector{line, line};
    QTest::newRow("CR LF gives no empty line")
        << std::vector<std::string>{line + "\r\n"} << std::vector{line};
    QTest::newRow("line feed alone ends a line")
        << std::vector<std::string>{line + "\n"} << std::vector{line};
    QTest::newRow("garbage line, then report") << std::vector<std::string>{"ERR:busy\r", kReport}
                                               << std::vector<std::string>{"ERR:busy", line};
    QTest::newRow("report, then half of the next")
        << std::vector<std::string>{kReport + kReport.substr(0, 20)} << std::vector{line};
    QTest::newRow("unfinished line is held")
        << std::vector{kReport.substr(0, 56)} << std::vector<std::string>{};
}

void TestFraming::cutsLines() {
    QFETCH(std::vector<std::string>, pieces);
    QFETCH(std::vector<std::string>, lines);
    QCOMPARE(frame(pieces), lines);
}

void TestFraming::everyCutPointGivesTheSameLine() {
    const std::vector<std::string> expected{kReport.substr(0, kReport.size() - 1)};
    for (std::size_t cut = 1; cut < kReport.size(); ++cut) {
        QCOMPARE(frame({kReport.substr(0, cut), kReport.substr(cut)}), expected);
    }
    std::vector<std::string> bytes;
    for (char c : kReport) {
        bytes.emplace_back(1, c);
    }
    QCOMPARE(frame(bytes), expected);
}

void TestFraming::heldTextStaysWithinTheBuffer() {
    ReportFramer framer;
    const std::string flood(700, 'x');
    for (int i = 0; i < 10; ++i) {
        framer.append(flood);
        QVERIFY(framer.held() <= ReportFramer::kCapacity);
        QVERIFY(!framer.nextLine());
    }
    // The over-long line is dropped whole, up to its end; what follows is framed as usual.
    framer.append("tail of the flood\r" + kReport);
    const auto dropped = framer.nextLine();
    QVERIFY(dropped && dropped->overlong && dropped->text.empty());
    const auto report = framer.nextLine();
    QVERIFY(report && !report->overlong);
    QCOMPARE(report->text, kReport.substr(0, kReport.size() - 1));
    // A line of exactly the capacity is still a line.
    framer.append(std::string(ReportFramer::kCapacity, 'y') + "\r");
    const auto full = framer.nextLine();
    QVERIFY(full && !full->overlong);
    QCOMPARE(full->text.size(), ReportFramer::kCapacity);
}

void TestFraming::takesAQuietUnfinishedReportOnlyWhenItsFieldsAreClosed_data() {
    QTest::addColumn<std::string>("held");
    QTest::addColumn<bool>("taken");
    const std::string closed = kReport.substr(0, kReport.size() - 1);
    QTest::newRow("ends with a comma") << closed << true;
    QTest::newRow("cut inside the last field") << closed.substr(0, closed.size() - 4) << false;
    QTest::newRow("shorter than a report") << std::string("P,1,2,3,4,5,6,0,0,0,") << false;
    QTest::newRow("escaped comma at the end")
        << closed.substr(0, closed.size() - 1) + "\\," << false;
}

void TestFraming::takesAQuietUnfinishedReportOnlyWhenItsFieldsAreClosed() {
    QFETCH(std::string, held);
    QFETCH(bool, taken);
    ReportFramer framer;
    framer.append(held);
    const auto seen = framer.closedUnfinished(49);
    QCOMPARE(seen.has_value(), taken);
    QCOMPARE(framer.held(), held.size()); // looking takes nothing
    if (taken) {
        QCOMPARE(std::string(*seen), held);
    }
    const auto text = framer.takeClosedUnfinished(49);
    QCOMPARE(text.has_value(), taken);
    QCOMPARE(framer.held(), taken ? 0 : held.size());
    if (taken) {
        QCOMPARE(*text, held);
    }
}

// The rule for a report without a line end, asked once the line is quiet after the pieces;
// "<drop>" forgets what was received so far, as a new request does.
void TestFraming::takesAQuietReportOnlyWhenWhole_data() {
    QTest::addColumn<std::vector<std::string>>("pieces");
    QTest::addColumn<std::string>("taken"); // empty: nothing
    const std::string closed = kReport.substr(0, kReport.size() - 1);
    std::string flood;
    while (flood.size() < ReportFramer::kCapacity) {
        flood += "1,2,3,";
    }
    flood.resize(ReportFramer::kCapacity); // ends with a comma
    QTest::newRow("a report") << std::vector{closed} << closed;
    QTest::newRow("a report in pieces")
        << std::vector{closed.substr(0, 8), closed.substr(8)} << closed;
    QTest::newRow("after a line end") << std::vector{"ERR\r" + closed} << closed;
    QTest::newRow("an eleventh field") << std::vector{closed + "7,"} << std::string();
    QTest::newRow("a flood up to the buffer") << std::vector{flood} << std::string();
    QTest::newRow("a flood past the buffer, then a report's length")
        << std::vector{flood, closed} << std::string();
    QTest::newRow("the rest of a line begun before a drop")
        << std::vector<std::string>{"P,001", "<drop>", closed.substr(5)} << std::string();
    QTest::newRow("a whole report begun after a drop")
        << std::vector<std::string>{"P,001", "<drop>", "00\r" + closed} << closed;
    QTest::newRow("a drop between lines loses nothing")
        << std::vector<std::string>{"ERR\r", "<drop>", closed} << closed;
}

void TestFraming::takesAQuietReportOnlyWhenWhole() {
    QFETCH(std::vector<std::string>, pieces);
    QFETCH(std::string, taken);
    ReportFramer framer;
    for (const std::string& piece : pieces) {
        if (piece == "<drop>") {
            framer.dropUnfinished();
        } else {
            framer.append(piece);
        }
    }
    while (framer.nextLine()) {
    }
    QCOMPARE(framer.takeQuietReport().value_or(std::string()), taken);
}

void TestFraming::readsPortChoices_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<PortChoice::Kind>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<std::string>("path");
    using K = PortChoice::Kind;
    QTest::newRow("number") << std::string("3") << K::Number << 3 << std::string();
    QTest::newRow("number with blanks") << std::string(" 3 ") << K::Number << 3 << std::string();
    // A typo never means another port.
    for (const char* typo : {"3 (USB)", "2.5", "1x", "1abc", "1;rm", "1.4", "1e0", "1O", "+1", "-1",
                             "0x1", "COM1x", "COM-1"}) {
        QTest::newRow(typo) << std::string(typo) << K::Invalid << 0 << std::string();
    }
    QTest::newRow("COM3") << std::string("COM3") << K::Number << 3 << std::string();
    QTest::newRow("com12, blanks") << std::string("  com12 ") << K::Number << 12 << std::string();
    // USB adapters often get COM17 or higher on Windows: past the box's list, still a port.
    QTest::newRow("17") << std::string("17") << K::Number << 17 << std::string();
    QTest::newRow("COM17") << std::string("COM17") << K::Number << 17 << std::string();
    QTest::newRow("COM256") << std::string("COM256") << K::Number << 256 << std::string();
    QTest::newRow("Com with nothing") << std::string("COM") << K::Invalid << 0 << std::string();
    QTest::newRow("COM and words") << std::string("COM3x") << K::Invalid << 0 << std::string();
    QTest::newRow("COM too big") << std::string("COM99999") << K::Invalid << 0 << std::string();
    QTest::newRow("device path") << std::string(" /dev/ttyUSB0 ") << K::Path << 0
                                 << std::string("/dev/ttyUSB0");
    QTest::newRow("by-id link") << std::string("/dev/serial/by-id/usb-FTDI-if00-port0") << K::Path
                                << 0 << std::string("/dev/serial/by-id/usb-FTDI-if00-port0");
    QTest::newRow("device name alone") << std::string("ttyUSB") << K::Invalid << 0 << std::string();
    QTest::newRow("empty") << std::string() << K::Invalid << 0 << std::string();
    QTest::newRow("number too big") << std::string("40000") << K::Invalid << 0 << std::string();
}

void TestFraming::readsPortChoices() {
    QFETCH(std::string, text);
    QFETCH(PortChoice::Kind, kind);
    QFETCH(int, number);
    QFETCH(std::string, path);
    const PortChoice choice = ReadPortChoice(text);
    QCOMPARE(choice.kind, kind);
    QCOMPARE(int(choice.number), number);
    QCOMPARE(choice.path, path);
}

void TestFraming::quotesTypedText_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("quoted");
    QTest::newRow("short") << std::string("ttyUSB") << std::string("ttyUSB");
    QTest::newRow("exactly 40") << std::string(40, 'a') << std::string(40, 'a');
    QTest::newRow("41") << std::string(41, 'a') << std::string(40, 'a') + "\u2026";
    QTest::newRow("tab, line end, NUL and DEL escaped")
        << std::string("a\tb\nc\0d\x7f", 8) << std::string("a\\tb\\nc\\x00d\\x7f");
    QTest::newRow("a C1 control escaped") << std::string("a\u0085b") << std::string("a\\u0085b");
    QTest::newRow("cut before escaping") << std::string(39, 'a') + "\n\n"
                                         << std::string(39, 'a') + "\\n\u2026";
    QTest::newRow("multi-byte characters are not split")
        << std::string(39, 'a') + "\u00e9\u00e9" << std::string(39, 'a') + "\u00e9\u2026";
}

void TestFraming::quotesTypedText() {
    QFETCH(std::string, text);
    QFETCH(std::string, quoted);
    QCOMPARE(QuoteText(text), quoted);
}

// A file name's bytes come back exactly, whatever they are; valid UTF-8 reads as its text, and
// each byte that is not part of it as its own stand-in.
void TestFraming::keepsFileNamesAsTheirBytes_data() {
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<std::u16string>("name");
    QTest::newRow("plain") << std::string("street.json") << std::u16string(u"street.json");
    QTest::newRow("UTF-8") << std::string("r\u00e9glage.json")
                           << std::u16string(u"r\u00e9glage.json");
    QTest::newRow("beyond 16 bits")
        << std::string("\U0001F697.json") << std::u16string(u"\U0001F697.json");
    QTest::newRow("a byte that is not UTF-8")
        << std::string("\xff.json") << std::u16string(u"\xdcff.json");
    QTest::newRow("a sequence cut short")
        << std::string("\xe2\x82.") << std::u16string(u"\xdce2\xdc82.");
    QTest::newRow("an overlong slash")
        << std::string("\xc0\xaf") << std::u16string(u"\xdcc0\xdcaf");
    QTest::newRow("an encoded surrogate")
        << std::string("\xed\xa0\x80") << std::u16string(u"\xdced\xdca0\xdc80");
}

void TestFraming::keepsFileNamesAsTheirBytes() {
    QFETCH(std::string, bytes);
    QFETCH(std::u16string, name);
    QCOMPARE(DecodeFileName(bytes), name);
    QCOMPARE(EncodeFileName(name), bytes);
}

QTEST_APPLESS_MAIN(TestFraming)
#include "test_framing.moc"
