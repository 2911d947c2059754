#pragma once

#include <memory>
#include <utility>

namespace corvel {

/// Base of a small interface through which a lower floor calls a higher one. The interface's own methods stand for
/// "that feature is absent": they answer at once and run any continuation. Main thread only.
///
///     class Ads : public Seam<Ads> {
///     public:
///         virtual void ShowInterstitial(Action closed) { Call(closed); }
///     };
///
///     Ads::Current().ShowInterstitial(next);  // below
///     Ads::Install(*this);                    // above
template <class Interface>
class Seam {
public:
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;
    virtual ~Seam() {
        if (installed == this) installed = nullptr;
    }

    /// What is installed, or else the interface's own defaults.
    static Interface& Current() {
        static Interface absent;
        return installed ? static_cast<Interface&>(*installed) : absent;
    }

    static bool IsInstalled() { return installed != nullptr; }

    /// Lasts until `implementation` is destroyed or another is installed.
    static void Install(Interface& implementation) { installed = &implementation; }

    /// Installs an implementation that no one else has to keep.
    template <class Implementation, class... Args>
    static Implementation& InstallNew(Args&&... args) {
        static std::unique_ptr<Implementation> kept;
        kept = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Install(*kept);
        return *kept;
    }

protected:
    Seam() = default;

private:
    static inline Seam* installed = nullptr;
};

}  // namespace corvel
