// How the keys share the pixels where they overlap (the test runs at scale 1 and
// at scale 2): every pixel of the keys belongs to exactly one key, so that a
// key's repaint reaches no neighbour; a focused key's outline shows on all four
// sides; and where keys meet, their edges cross without a gap.

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRegion>
#include <QTest>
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

QTEST_MAIN(KeyMasksTest)
#include "key_masks_test.moc"
