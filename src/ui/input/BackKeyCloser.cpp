/*
 * A component on the panel takes the keys while it is enabled and lets them go when it is
 * disabled, so the panel's own state decides who hears the back key. Other keys that reach the
 * handler do nothing.
 */
#include "ui/input/BackKeyCloser.h"

#include <optional>
#include <utility>

#include "engine/input/Input.h"

namespace corvel {
namespace {

class BackKeyCloser : public Component {
public:
    explicit BackKeyCloser(Action close) : close(std::move(close)) {}

protected:
    void OnEnable() override {
        Input::Seize(seizure.emplace(), [this](Key key) {
            if (key == Key::Back) Call(close);
        });
    }
    void OnDisable() override { seizure.reset(); }

private:
    Action close;
    /// Holds the keys while it lives.
    std::optional<Object> seizure;
};

}  // namespace

void CloseOnBack(Node& panel, Action close) {
    panel.Add<BackKeyCloser>(std::move(close));
}

}  // namespace corvel
