#include "history_lines.h"

#include <algorithm>

namespace history::files {

ForwardLines::ForwardLines(QFile& file, qint64 from, qint64 to)
    : m_file(file), m_left(to < 0 ? -1 : std::max<qint64>(0, to - from)) {
    m_file.seek(from);
}

bool ForwardLines::next(Line& line) {
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', std::max(m_at, m_searched));
        if (end >= 0 || !fill()) {
            const qsizetype stop = end >= 0 ? end : m_buffer.size();
            if (end < 0 && stop == m_at && !m_overlong) {
                return false; // the file's end, no line left
            }
            line.overlong = m_overlong;
            line.text = m_overlong
                            ? QByteArray()
                            : QByteArray::fromRawData(m_buffer.constData() + m_at, stop - m_at);
            m_overlong = false;
            m_at = end >= 0 ? end + 1 : stop;
            m_searched = m_at;
            return true;
        }
    }
}

// More of the file into the buffer; false at its end.
bool ForwardLines::fill() {
    m_searched = m_buffer.size();
    if (m_buffer.size() - m_at > kLongestLine) {
        m_overlong = true; // its text is never given: let it go
        m_at = m_buffer.size();
    }
    m_buffer.remove(0, m_at);
    m_searched -= m_at;
    m_at = 0;
    const qint64 wanted = m_left < 0 ? kPiece : std::min(kPiece, m_left);
    if (wanted <= 0) {
        return false;
    }
    const qsizetype had = m_buffer.size();
    m_buffer.resize(had + wanted);
    const qint64 got = std::max<qint64>(0, m_file.read(m_buffer.data() + had, wanted));
    m_buffer.resize(had + got);
    if (m_left > 0) {
        m_left -= got;
    }
    return got > 0;
}

void ForEachLineBackward(QFile& file, qint64 end,
                         const std::function<bool(const QByteArray& line)>& take) {
    QByteArray carried;    // the start of the line the later chunk began in
    bool skipping = false; // that line is too long to be an entry
    for (qint64 at = end; at > 0;) {
        const qint64 start = std::max<qint64>(0, at - kPiece);
        if (!file.seek(start)) {
            return;
        }
        QByteArray chunk = file.read(at - start);
        if (chunk.size() != at - start) {
            return;
        }
        at = start;
        chunk += carried;
        qsizetype lineEnd = chunk.size();
        for (qsizetype cut = lineEnd > 0 ? chunk.lastIndexOf('\n', lineEnd - 1) : -1; cut >= 0;
             cut = cut > 0 ? chunk.lastIndexOf('\n', cut - 1) : -1) {
            if (!skipping &&
                !take(QByteArray::fromRawData(chunk.constData() + cut + 1, lineEnd - cut - 1))) {
                return;
            }
            skipping = false;
            lineEnd = cut;
        }
        carried = chunk.left(lineEnd);
        if (carried.size() > kLongestLine) {
            carried.clear();
            skipping = true;
        }
    }
    if (!skipping && !carried.isEmpty()) {
        take(carried);
    }
}

qint64 StartOfNewest(QFile& file, qint64 end, qint64 keep, qint64& lines) {
    lines = 0;
    qint64 start = 0;
    QByteArray chunk;
    // The line end at the file's end closes its last line; each one before it begins a line.
    qint64 searchEnd = end;
    if (end > 0 && file.seek(end - 1) && file.read(1) == "\n") {
        --searchEnd;
    }
    const bool any = end > 0;
    for (qint64 at = searchEnd; at > 0 && lines < keep;) {
        const qint64 from = std::max<qint64>(0, at - kPiece);
        if (!file.seek(from)) {
            break;
        }
        chunk = file.read(at - from);
        for (qsizetype cut = chunk.size() - 1; cut >= 0; --cut) {
            if (chunk.at(cut) == '\n' && ++lines == keep) {
                start = from + cut + 1;
                break;
            }
        }
        at = from;
    }
    if (lines < keep && any) {
        ++lines; // the first line, with no line end before it
    }
    return lines < keep ? 0 : start;
}

// The lines before `end` (a line end, or the file's end) ending with a line end.
qint64 CountLines(QFile& file, qint64 end) {
    qint64 lines = 0;
    QByteArray chunk(kPiece, Qt::Uninitialized);
    file.seek(0);
    for (qint64 at = 0; at < end;) {
        const qint64 got = file.read(chunk.data(), std::min(kPiece, end - at));
        if (got <= 0) {
            break;
        }
        lines += std::count(chunk.constData(), chunk.constData() + got, '\n');
        at += got;
    }
    return lines;
}

} // namespace history::files
