#pragma once

#include <QImage>
#include <QList>
#include <QString>

class QTextDocument;

namespace qm::test {

// A drawing with transparency (stored as PNG) and a photo-like picture: smooth shading with
// sensor-like noise (stored as JPEG).
QImage drawingPicture(int width, int height);
QImage photoPicture(int width, int height);

// A document with every feature the editors store: five fonts and a foreign name, six sizes and
// 10.5, mixed bold/italic/underline runs in one paragraph, three alignments, seven colours and the
// automatic one, line breaks, tabs, Chinese, a character outside the BMP, text that looks like
// markup, two pictures. Its default font is the base font.
void buildEveryFeatureDocument(QTextDocument& doc);

// The document as text: one line per paragraph with its alignment, runs with their full format
// (base font filled in), pictures with their size. Equal documents give equal text however Qt
// splits their fragments.
QString describe(const QTextDocument& doc);

// The pictures of the document in order, as images (null where the document has none).
QList<QImage> picturesOf(const QTextDocument& doc);

// Mean absolute difference of two images' channels (0 when equal, -1 when sizes differ).
double meanDifference(const QImage& a, const QImage& b);

// A PNG picture of that size as hex, for hand-written RTF.
QString pngHex(int width, int height);

struct RtfSample
{
    const char* name;
    QString rtf;
    QString plain; // the expected plain text
};

// Hand-written RTF of other writers' dialects and of bad input, with the plain text each shows.
QList<RtfSample> dialectSamples();
QList<RtfSample> malformedSamples();

} // namespace qm::test
