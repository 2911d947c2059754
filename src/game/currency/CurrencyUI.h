#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/resolution/Orientation.h"

namespace corvel {

class Text;

/// A label that shows the amount of one currency. Enabled counters are listed by currency and orientation, for the
/// wallet to find. Those of one currency share one shown value, which lags behind the wallet until a counter rolls.
class CurrencyUI : public Component {
public:
    using List = std::vector<Ref<CurrencyUI>>;

    Orientation thisInstanceOrientation = Orientation::Portrait;
    /// The currency's key.
    std::string Type;
    Ref<Text> CurrencyCoin;
    /// Whether it is listed.
    bool isSingleton = true;

    static void _Register(CurrencyUI& thisInstance, Orientation orientation, const std::string& type);
    static void _UnRegister(CurrencyUI& thisInstance, Orientation orientation, const std::string& type);

    // The counter that was enabled last, or all in that order. Without an orientation, in the present one.

    static Ref<CurrencyUI> GetInstance(const std::string& type);
    static Ref<CurrencyUI> GetInstance(Orientation orientation, const std::string& type);
    static Ref<CurrencyUI> GetPortraitInstance(const std::string& type) {
        return GetInstance(Orientation::Portrait, type);
    }
    static Ref<CurrencyUI> GetLandscapeInstance(const std::string& type) {
        return GetInstance(Orientation::Landscape, type);
    }
    static List GetInstanceList(const std::string& type);
    static List GetInstanceList(Orientation orientation, const std::string& type);
    static List GetPortraitList(const std::string& type) { return GetInstanceList(Orientation::Portrait, type); }
    static List GetLandscapeList(const std::string& type) { return GetInstanceList(Orientation::Landscape, type); }
    static void DoForeach(const std::string& type, const std::function<void(CurrencyUI&)>& action);

    /// Rolls the counters of every currency and orientation. The callback follows the last of them.
    static void UpdateAndAnimate_AllInstances(float AnimateTime, Action callback = {});

    /// The shown value.
    int Current_Currency() const;
    void SetCurrent_Currency(int value) { currentValue[Type] = value; }
    virtual void ChangeText(int value);
    void UpdateCurrency(int value);
    void InstantUpdate();
    /// Rolls to the wallet's present amount. A roll that is replaced, or whose counter is disabled, never calls back.
    void UpdateAndAnimate(float AnimateTime, Action callback = {});

    /// Where flying coins land: the counter's own node unless another is set.
    Node& AnimationTarget() const { return animationTarget ? *animationTarget : GetNode(); }
    void SetAnimationTarget(Ref<Node> target) { animationTarget = target; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Balance() const;
    Task Roll(float seconds, Action callback);

    static inline std::map<std::pair<Orientation, std::string>, List> instances;
    static inline std::map<std::string, int> currentValue;

    Ref<Node> animationTarget;
    TaskHandle UpdateAndAnimateCor;
};

}  // namespace corvel
