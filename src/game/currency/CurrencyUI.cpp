#include "game/currency/CurrencyUI.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/Time.h"
#include "engine/text/Text.h"
#include "game/currency/CurrencyManager.h"
#include "platform/Rounding.h"
#include "ui/resolution/ResolutionChecker.h"

namespace corvel {
namespace {

/// What a counter shows in a scene that was opened without a wallet.
constexpr int sampleAmount = 12345;

}  // namespace

void CurrencyUI::_Register(CurrencyUI& thisInstance, Orientation orientation, const std::string& type) {
    List& list = instances[{orientation, type}];
    if (std::ranges::find(list, Ref<CurrencyUI>(thisInstance)) == list.end()) list.emplace_back(thisInstance);
}

void CurrencyUI::_UnRegister(CurrencyUI& thisInstance, Orientation orientation, const std::string& type) {
    List& list = instances[{orientation, type}];
    std::erase(list, &thisInstance);
    if (list.empty()) instances.erase({orientation, type});
}

Ref<CurrencyUI> CurrencyUI::GetInstance(const std::string& type) {
    return ResolutionChecker::i() ? GetInstance(ResolutionChecker::ScreenOrientation, type) : nullptr;
}

Ref<CurrencyUI> CurrencyUI::GetInstance(Orientation orientation, const std::string& type) {
    const List list = GetInstanceList(orientation, type);
    return list.empty() ? nullptr : list.back();
}

CurrencyUI::List CurrencyUI::GetInstanceList(const std::string& type) {
    return ResolutionChecker::i() ? GetInstanceList(ResolutionChecker::ScreenOrientation, type) : List();
}

CurrencyUI::List CurrencyUI::GetInstanceList(Orientation orientation, const std::string& type) {
    const auto found = instances.find({orientation, type});
    return found == instances.end() ? List() : found->second;
}

void CurrencyUI::DoForeach(const std::string& type, const std::function<void(CurrencyUI&)>& action) {
    for (const Ref<CurrencyUI>& counter : GetInstanceList(type)) {
        if (counter) action(*counter);
    }
}

void CurrencyUI::UpdateAndAnimate_AllInstances(float AnimateTime, Action callback) {
    List active;
    for (const auto& [key, list] : instances) {
        std::ranges::copy_if(list, std::back_inserter(active), [](const Ref<CurrencyUI>& counter) {
            return counter && counter->GetNode().IsActiveInHierarchy();
        });
    }
    if (active.empty()) return Call(callback);

    const Action finished = [rolling = std::make_shared<std::size_t>(active.size()), callback = std::move(callback)] {
        if (--*rolling == 0) Call(callback);
    };
    for (const Ref<CurrencyUI>& counter : active) counter->UpdateAndAnimate(AnimateTime, finished);
}

int CurrencyUI::Balance() const {
    const auto wallet = CurrencyManager::i();
    return wallet ? wallet->GetCurrency(Type) : sampleAmount;
}

int CurrencyUI::Current_Currency() const {
    if (!currentValue.contains(Type)) currentValue[Type] = Balance();
    return currentValue[Type];
}

void CurrencyUI::ChangeText(int value) {
    if (CurrencyCoin) CurrencyCoin->SetText(std::to_string(value));
}

void CurrencyUI::UpdateCurrency(int value) {
    ChangeText(value);
    SetCurrent_Currency(value);
}

void CurrencyUI::InstantUpdate() {
    UpdateCurrency(Balance());
}

void CurrencyUI::UpdateAndAnimate(float AnimateTime, Action callback) {
    UpdateAndAnimateCor.Stop();
    const TaskHandle roll = Start(Roll(AnimateTime, std::move(callback)));
    // A roll that ends at once has already called back, and that may have started another.
    if (roll) UpdateAndAnimateCor = roll;
}

Task CurrencyUI::Roll(float seconds, Action callback) {
    const int target = Balance();
    const double start = Current_Currency();
    float elapsed = Time::Delta();
    while (elapsed < seconds) {
        const int value = TruncateToInt(start + RoundHalfEven(elapsed / seconds * (target - start)));
        if (value == target) break;
        UpdateCurrency(value);
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    UpdateCurrency(target);
    UpdateAndAnimateCor = {};
    Call(callback);
}

void CurrencyUI::OnEnable() {
    // With no counter about, nobody was there to show the last changes.
    if (GetPortraitList(Type).empty() && GetLandscapeList(Type).empty()) currentValue.erase(Type);
    if (isSingleton) _Register(*this, thisInstanceOrientation, Type);
    UpdateCurrency(Current_Currency());
}

void CurrencyUI::OnDisable() {
    UpdateAndAnimateCor.Stop();
    if (isSingleton) _UnRegister(*this, thisInstanceOrientation, Type);
}

}  // namespace corvel
