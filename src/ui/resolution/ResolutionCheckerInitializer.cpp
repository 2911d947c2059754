#include "ui/resolution/ResolutionCheckerInitializer.h"

#include "ui/FlowPort.h"
#include "ui/resolution/ResolutionChecker.h"

namespace corvel {

void ResolutionCheckerInitializer::Initialize(const VortanInitParameters& parameters) {
    if (!FlowPort::IsInstalled()) return;
    ResolutionChecker::InitializeResChecker(FlowPort::Current().DefaultOrientation());
    // Only now, so that its first decision is right for a window that opened wide and is never resized.
    if (parameters.gameObject) parameters.gameObject->GetOrAdd<ResolutionChecker>();
    Call(parameters.Callback);
}

}  // namespace corvel
