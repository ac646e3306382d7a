// How the keys share the pixels where they overlap (the test runs at scale 1, 1.5
// and 2): every pixel of the keys belongs to exactly one key, so that a key's
// repaint reaches no neighbour; a focused key's outline shows on all four sides;
// where keys meet, their edges cross without a gap and run on straight, while a
// block's outer corners stay round; and each line between keys lies on whole
// device pixels, with no softer shade beside it.

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <cmath>
#include <span>
#include <vector>

#include "tests/qt/window_test_support.h"
#include "tests/window/expected.h"

using namespace windowtest;

namespace {

// The keys of each block, by name, at their places in pixels at scale 1, as the window suite
// writes them (tests/window/expected.h).
struct KeyPlace {
    const char* name;
    QRect geometry;
};

std::vector<KeyPlace> KeysOfBlock(bool function) {
    std::vector<KeyPlace> keys;
    for (const windowsuite::ExpectedKey& key : windowsuite::kKeys)
        if (key.function == function) {
            const windowsuite::PixelRect& at = key.rect.at96;
            keys.push_back({key.name.data(), QRect(at.left, at.top, at.width, at.height)});
        }
    return keys;
}

const std::vector<KeyPlace> kStandardKeys = KeysOfBlock(false);
const std::vector<KeyPlace> kScientificKeys = KeysOfBlock(true);

// Where the corners of keys meet inside a block: the shared column and row.
const QPoint kStandardJoints[] = {
    {48, 96},   {88, 96},   {128, 96}, {168, 96}, {48, 128},  {88, 128},
    {128, 128}, {168, 128}, {48, 160}, {88, 160}, {128, 160}, {168, 160},
};
const QPoint kScientificJoints[] = {{280, 88}, {328, 88}, {280, 120}, {328, 120}, {280, 152}, {328, 152}};

// Where the edges of neighbouring keys cross or meet, and which ways the lines run
// from there: l(eft), r(ight), u(p), d(own). Away from "Back Space", which has the
// focus, and "CE", which is disabled.
struct Crossing {
    QPoint at;
    const char* arms;
};

const Crossing kCrossings[] = {
    // The standard block: inside it, then along its left, right and bottom edges.
    {{48, 96}, "lrud"},
    {{88, 96}, "lrud"},
    {{128, 96}, "lrud"},
    {{168, 96}, "lrud"},
    {{48, 128}, "lrud"},
    {{88, 128}, "lrud"},
    {{128, 128}, "lrud"},
    {{168, 128}, "lrud"},
    {{48, 160}, "lrud"},
    {{88, 160}, "lrud"},
    {{128, 160}, "lrud"},
    {{168, 160}, "lud"},  // beside the tall "+"
    {{8, 96}, "rud"},
    {{8, 128}, "rud"},
    {{8, 160}, "rud"},
    {{208, 96}, "lud"},
    {{208, 128}, "lud"},
    {{48, 192}, "lru"},
    {{88, 192}, "lru"},
    {{128, 192}, "lru"},
    {{168, 192}, "lru"},
    // The scientific block, inside and along its four edges.
    {{280, 88}, "lrud"},
    {{328, 88}, "lrud"},
    {{280, 120}, "lrud"},
    {{328, 120}, "lrud"},
    {{280, 152}, "lrud"},
    {{328, 152}, "lrud"},
    {{280, 56}, "lrd"},
    {{328, 56}, "lrd"},
    {{280, 184}, "lru"},
    {{328, 184}, "lru"},
    {{232, 88}, "rud"},
    {{232, 120}, "rud"},
    {{232, 152}, "rud"},
    {{376, 88}, "lud"},
    {{376, 120}, "lud"},
    {{376, 152}, "lud"},
};

// The blocks' outer corners, where no other key meets a key.
const QPoint kOuterCorners[] = {{8, 192}, {208, 192}, {232, 56}, {376, 56}, {232, 184}, {376, 184}};

// A line's pixels are darker than a key's face.
bool Dark(QRgb pixel) { return qGray(pixel) < 215; }

QRegion Shown(const QPushButton& key) {
    return key.mask().isEmpty() ? QRegion(key.geometry()) : key.mask().translated(key.pos());
}

}  // namespace

class KeyMasksTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = StartForm1();
        Choose(*form_, "Sci");  // both blocks in view
        // The keyboard has moved the focus: from now on the focused control shows it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    void cleanup() { form_.reset(); }

    void everyPixelBelongsToOneKey_data();
    void everyPixelBelongsToOneKey();
    void focusedKeyShowsItsWholeOutline_data();
    void focusedKeyShowsItsWholeOutline();
    void edgesCrossWithoutAGap();
    void linesRunStraightFromEachCrossing();
    void outerCornersStayRound();
    void linesOnWholeDevicePixels();

private:
    QPushButton* key(const char* name) const { return form_->findChild<QPushButton*>(QLatin1StringView(name)); }
    // The client area as the screen shows it, one image pixel per device pixel.
    QImage shown() const { return form_->centralWidget()->grab().toImage(); }
    QRgb pixel(const QImage& image, QPoint at) const {
        const qreal ratio = image.devicePixelRatio();
        return image.pixel(int(at.x() * ratio), int(at.y() * ratio));
    }

    std::unique_ptr<ui::Form1> form_;
};

void KeyMasksTest::everyPixelBelongsToOneKey_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("display focused") << QStringLiteral("T1");
    QTest::newRow("\"5\" focused") << QStringLiteral("Command10");
    QTest::newRow("\"=\" focused") << QStringLiteral("Command22");
    QTest::newRow("\"Log\" focused") << QStringLiteral("Command26");
}

// The keys' shown parts cover every key's place and overlap nowhere, wherever the focus is.
void KeyMasksTest::everyPixelBelongsToOneKey() {
    QFETCH(QString, focused);
    form_->findChild<QWidget*>(focused)->setFocus(Qt::TabFocusReason);
    for (const auto& block : {std::span<const KeyPlace>(kStandardKeys), std::span<const KeyPlace>(kScientificKeys)}) {
        QRegion places, shownParts;
        for (const KeyPlace& place : block) {
            QPushButton* k = key(place.name);
            QCOMPARE(k->geometry(), place.geometry);
            const QRegion part = Shown(*k);
            QVERIFY2(!part.isEmpty(), place.name);
            QVERIFY2(!shownParts.intersects(part), place.name);
            QVERIFY2(QRegion(place.geometry).contains(part.boundingRect()), place.name);
            places += place.geometry;
            shownParts += part;
        }
        QCOMPARE(shownParts, places);
    }
}

void KeyMasksTest::focusedKeyShowsItsWholeOutline_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    for (const auto& block : {std::span<const KeyPlace>(kStandardKeys), std::span<const KeyPlace>(kScientificKeys)})
        for (const KeyPlace& place : block)
            if (QLatin1StringView(place.name) != QLatin1StringView("Command2"))  // "CE" is disabled: no focus
                QTest::newRow(place.name) << QString::fromLatin1(place.name) << place.geometry;
}

// The focus mark changes the middle of each of the key's four edges, whatever key
// was made after it.
void KeyMasksTest::focusedKeyShowsItsWholeOutline() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    form_->findChild<QWidget*>(QStringLiteral("T1"))->setFocus(Qt::TabFocusReason);
    const QImage unfocused = shown();
    form_->findChild<QWidget*>(name)->setFocus(Qt::TabFocusReason);
    const QImage focused = shown();
    const QPoint middle = geometry.center();
    const struct {
        const char* side;
        QPoint at;
    } edges[] = {
        {"top", {middle.x(), geometry.top()}},
        {"bottom", {middle.x(), geometry.bottom()}},
        {"left", {geometry.left(), middle.y()}},
        {"right", {geometry.right(), middle.y()}},
    };
    for (const auto& edge : edges) QVERIFY2(pixel(focused, edge.at) != pixel(unfocused, edge.at), edge.side);
}

// At each joint the pixel where four corners meet has the colour of the edges
// running into it, a few pixels along.
void KeyMasksTest::edgesCrossWithoutAGap() {
    const QImage image = shown();
    for (const auto& joints : {std::span<const QPoint>(kStandardJoints), std::span<const QPoint>(kScientificJoints)})
        for (const QPoint joint : joints) {
            const QRgb edge = pixel(image, joint + QPoint(0, 8));
            const qreal ratio = image.devicePixelRatio();
            for (int dy = 0; dy < int(ratio); ++dy)
                for (int dx = 0; dx < int(ratio); ++dx)
                    QVERIFY2(image.pixel(int(joint.x() * ratio) + dx, int(joint.y() * ratio) + dy) == edge,
                             qPrintable(QStringLiteral("(%1, %2)").arg(joint.x()).arg(joint.y())));
        }
}

// Along each arm of each crossing, from the crossing's own line on to five pixels
// out, the line has the device rows (or columns) and colours that it has in the
// middle of the edge, twelve pixels out, and no dark pixel lies beside it.
void KeyMasksTest::linesRunStraightFromEachCrossing() {
    const QImage image = shown();
    const qreal ratio = image.devicePixelRatio();
    const auto device = [&](int logical) { return int(logical * ratio); };
    for (const Crossing& crossing : kCrossings)
        for (const char* arm = crossing.arms; *arm; ++arm) {
            const bool horizontal = *arm == 'l' || *arm == 'r';
            const int sign = *arm == 'l' || *arm == 'u' ? -1 : 1;
            // (along, across) in device pixels to the image's pixel.
            const auto at = [&](int along, int across) {
                return horizontal ? image.pixel(along, across) : image.pixel(across, along);
            };
            const int line = device(horizontal ? crossing.at.y() : crossing.at.x());
            const int start = device(horizontal ? crossing.at.x() : crossing.at.y());
            const int far = device((horizontal ? crossing.at.x() : crossing.at.y()) + sign * 12);
            QList<int> across;
            for (int offset = -3; offset <= 3 + int(ratio); ++offset)
                if (Dark(at(far, line + offset))) across.append(line + offset);
            const QString where = QStringLiteral("(%1, %2) %3").arg(crossing.at.x()).arg(crossing.at.y()).arg(*arm);
            QVERIFY2(!across.isEmpty(), qPrintable(where + ": no line"));
            // From just past the crossing line's own pixels, which may be the other line's.
            const int first = start + (sign > 0 ? int(std::ceil(ratio)) : -1);
            for (int step = 0; step < int(5 * ratio); ++step) {
                const int along = first + sign * step;
                for (const int row : across)
                    QVERIFY2(at(along, row) == at(far, row),
                             qPrintable(where + QStringLiteral(": %1 pixels out").arg(step)));
                for (const int beside : {across.constFirst() - 1, across.constLast() + 1})
                    QVERIFY2(!Dark(at(along, beside)),
                             qPrintable(where + QStringLiteral(": dark beside, %1 pixels out").arg(step)));
            }
        }
}

// A corner that meets no key keeps the style's rounding: its very pixel is not the
// colour of the edges running into it.
void KeyMasksTest::outerCornersStayRound() {
    const QImage image = shown();
    const qreal ratio = image.devicePixelRatio();
    for (const QPoint corner : kOuterCorners) {
        const QPoint device(int(corner.x() * ratio), int(corner.y() * ratio));
        const int inward = corner.y() < 100 ? 8 : -8;
        const QRgb edge = image.pixel(device.x(), int((corner.y() + inward) * ratio));
        QVERIFY2(Dark(edge), qPrintable(QStringLiteral("(%1, %2)").arg(corner.x()).arg(corner.y())));
        QVERIFY2(image.pixel(device) != edge, qPrintable(QStringLiteral("(%1, %2)").arg(corner.x()).arg(corner.y())));
    }
}

// Across the middle of each edge between two keys: the line's own device pixels, as
// many as the scale holds whole ones (one at 1.5), all of one colour, and the keys'
// faces on either side, with no shade between.
void KeyMasksTest::linesOnWholeDevicePixels() {
    const QImage image = shown();
    const qreal ratio = image.devicePixelRatio();
    for (const auto& joints : {std::span<const QPoint>(kStandardJoints), std::span<const QPoint>(kScientificJoints)})
        for (const QPoint joint : joints)
            for (const bool horizontal : {false, true}) {
                const QPoint middle = horizontal ? joint - QPoint(20, 0) : joint - QPoint(0, 16);
                const QPoint device(int(middle.x() * ratio), int(middle.y() * ratio));
                QList<QRgb> dark;
                for (int offset = -4; offset <= 4 + int(ratio); ++offset) {
                    const QRgb pixel = horizontal ? image.pixel(device.x(), device.y() + offset)
                                                  : image.pixel(device.x() + offset, device.y());
                    if (Dark(pixel)) dark.append(pixel);
                }
                const QString where = QStringLiteral("%1 line at (%2, %3)")
                                          .arg(horizontal ? "horizontal" : "vertical")
                                          .arg(middle.x())
                                          .arg(middle.y());
                QVERIFY2(dark.size() == int(ratio),
                         qPrintable(where + QStringLiteral(": %1 dark pixels").arg(dark.size())));
                QVERIFY2(dark.count(dark.constFirst()) == dark.size(), qPrintable(where + ": shades"));
                // The faces beside the line are light.
                const int faceBefore = horizontal ? qGray(image.pixel(device.x(), device.y() - 3))
                                                  : qGray(image.pixel(device.x() - 3, device.y()));
                QVERIFY2(faceBefore > 225, qPrintable(where + QStringLiteral(": face %1").arg(faceBefore)));
            }
}

QTEST_MAIN(KeyMasksTest)
#include "key_masks_test.moc"
