#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

// A box filled with one colour over its whole area, the colour given as 0x00BBGGRR.
//
// Screen readers cannot see a colour, so each colour can be given the words it stands for; the
// shape's accessible name is then its own name and those words ("Link state: connected"), and
// a change of words is announced.
class IndicatorShape : public QWidget {
    Q_OBJECT
  public:
    explicit IndicatorShape(QWidget* parent = nullptr);

    void setFillColor(quint32 bgr);
    quint32 fillColor() const { return m_fillColor; }

    // The words for each fill colour; a colour without words says nothing more than the name.
    void setColorWords(const QHash<quint32, QString>& words);
    QString stateWords() const { return m_words.value(m_fillColor); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    quint32 m_fillColor = 0;
    QHash<quint32, QString> m_words;
};
