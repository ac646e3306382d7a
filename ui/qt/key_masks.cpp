/*
 * Decides which key shows each pixel that neighbouring keys share. The constructor squares corners
 * once, from the geometry the keys have at that moment, so they must be placed beforehand.
 * restack() then sets the masks, and the event filter runs it again whenever focus changes the
 * lifted key.
 */
#include "ui/qt/key_masks.h"

#include <QEvent>
#include <QRegion>
#include <algorithm>
#include <array>
#include <utility>

#include "ui/qt/key_button.h"

namespace ui {

namespace {

// Whether a key's corner pixel touches another key, side by side or corner to corner.
bool MeetsAnotherKey(const KeyButton& key, QPoint corner, const std::vector<KeyButton*>& keys) {
    // Reaches one pixel past the corner: for a key spanning x 0 to 9, the right corners test 8 to
    // 10, so a neighbour starting at 10 counts and one at 11 does not.
    const QRect around(corner - QPoint(1, 1), QSize(3, 3));
    return std::ranges::any_of(
        keys, [&](const KeyButton* other) { return other != &key && other->geometry().intersects(around); });
}

}  // namespace

KeyMasks::KeyMasks(std::vector<KeyButton*> bottomToTop, QObject* parent)
    : QObject(parent), bottomToTop_(std::move(bottomToTop)) {
    for (KeyButton* key : bottomToTop_) {
        key->installEventFilter(this);
        const QRect place = key->geometry();
        std::array<bool, 4> square{};  // by Qt::Corner
        square[Qt::TopLeftCorner] = MeetsAnotherKey(*key, place.topLeft(), bottomToTop_);
        square[Qt::TopRightCorner] = MeetsAnotherKey(*key, place.topRight(), bottomToTop_);
        square[Qt::BottomLeftCorner] = MeetsAnotherKey(*key, place.bottomLeft(), bottomToTop_);
        square[Qt::BottomRightCorner] = MeetsAnotherKey(*key, place.bottomRight(), bottomToTop_);
        key->setSquareCorners(square);
    }
    restack();
}

bool KeyMasks::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends FocusOut to the old key before FocusIn to the new one, so the new key ends up
    // lifted.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        KeyButton* const lifted = event->type() == QEvent::FocusIn ? static_cast<KeyButton*>(watched) : nullptr;
        if (lifted != lifted_) {
            lifted_ = lifted;
            restack();
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeyMasks::restack() {
    std::vector<KeyButton*> order = bottomToTop_;
    // The shown parts never overlap, so the keys' own stacking plays no part.
    if (lifted_) {
        const auto at = std::ranges::find(order, lifted_);
        // Moves the lifted key last and keeps the others in order: A B C D with B lifted becomes A
        // C D B.
        std::rotate(at, at + 1, order.end());
    }
    for (auto lower = order.begin(); lower != order.end(); ++lower) {
        const QRegion whole((*lower)->geometry());
        QRegion visible = whole;
        for (auto upper = lower + 1; upper != order.end(); ++upper)
            if ((*upper)->geometry().intersects(whole.boundingRect())) visible -= (*upper)->geometry();
        // A new mask repaints the key: set it only when it changes.
        const QRegion mask = visible == whole ? QRegion() : visible.translated(-(*lower)->pos());
        // An unmasked widget reports an empty region, so an uncovered key that has no mask is left
        // alone.
        if (mask != (*lower)->mask()) {
            if (mask.isEmpty())
                (*lower)->clearMask();
            else
                (*lower)->setMask(mask);
        }
    }
}

}  // namespace ui
