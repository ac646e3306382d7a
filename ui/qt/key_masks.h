#pragma once
// Neighbouring keys overlap by a pixel, and a key made later covers its
// neighbour's edge. Each key is masked to the part that no key above it covers,
// so that a key's repaint spills onto no neighbour. The key with the focus
// counts as the top one while it has it, so that its focus outline shows on all
// four sides; its neighbours then give up their edges instead. Where keys meet,
// their corners are drawn square.

#include <QObject>
#include <vector>

namespace ui {

class KeyButton;

class KeyMasks final : public QObject {
    Q_OBJECT

public:
    // The keys as they are stacked, bottom to top; they must outlive the masks'
    // owner, which is their parent.
    KeyMasks(std::vector<KeyButton*> bottomToTop, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restack();

    std::vector<KeyButton*> bottomToTop_;
    KeyButton* lifted_ = nullptr;  // the key with the focus, if any
};

}  // namespace ui
