/*
 * Starts the registered modules in the order their dependencies allow and keeps count of those
 * that have reported. AttachInitialization fills the list of records before the loader's first
 * frame. OnFirstFrame then gives each started record a task, which checks once a frame until the
 * dependencies are ready and calls Initialize. The module's callback leads to OnReady on the main
 * thread, which updates the static lists that the waiting tasks read; the last report removes the
 * component.
 */
#include "core/bootstrap/VortanController.h"

#include <algorithm>
#include <atomic>

#include "core/bootstrap/VortanInitializer.h"
#include "core/util/Trace.h"
#include "engine/base/MainThread.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"

namespace corvel {
namespace {

/// Null when the settings or their list are missing.
std::vector<VortanLinker>* TotalList() {
    const auto settings = Resources::Load<VortanControllerSettings>(VortanController::prefsPathFromResources);
    if (!settings) return nullptr;
    auto& links = settings->Links;
    return links ? &*links : nullptr;
}

VortanLinker* FindRecord(const std::string& name) {
    std::vector<VortanLinker>* records = TotalList();
    if (!records) return nullptr;
    const auto record = std::ranges::find(*records, name, &VortanLinker::vortanName);
    return record == records->end() ? nullptr : &*record;
}

bool HasReported(const std::string& name) {
    return std::ranges::count(VortanController::VortansReady, name) > 0;
}

}  // namespace

void VortanControllerSettings::Describe(Members& m) {
    m("Links", Links);
}

void VortanController::AttachInitialization(const std::string& name, std::shared_ptr<VortanInitializer> initializer) {
    std::vector<VortanLinker>* records = TotalList();
    if (!records || !initializer) return;
    VortanLinker* record = FindRecord(name);
    // A listed record keeps its own values and gains only the initializer. Adding one may move the
    // whole list, so pointers from earlier FindRecord calls must not be kept.
    if (!record) record = &records->emplace_back(initializer->Link());
    record->initializer = std::move(initializer);
}

bool VortanController::VortanExist(const std::string& name) {
    return FindRecord(name) != nullptr;
}

bool VortanController::CheckIfDependenciesReady(const VortanLinker& record) {
    return std::ranges::all_of(record.dependencies, [](const std::string& name) {
        // Waits for every pending required module, so a required module must not depend on it: it
        // would wait for its own report.
        if (name == VortanLinker::allRequired) return RequiredVortans.empty();
        return HasReported(name) || !VortanExist(name);
    });
}

void VortanController::OnCreate() {
    Scenes::KeepAcrossScenes(GetNode());
}

void VortanController::OnFirstFrame() {
    if (!TotalList()) return VortanInitParameters::ReportMissingSettings(prefsPathFromResources);
    const std::vector<VortanLinker> records = *TotalList();

    VortansReady.clear();
    RequiredVortans.clear();
    LoadingVortans.clear();
    // The lists are completed before a module starts. If one loop did both, a first module that
    // reported at once could make the counts 1 and 1, and IsFinished would end the loader too
    // early.
    for (const VortanLinker& record : records) {
        if (record.active && record.required) RequiredVortans.push_back(record.vortanName);
        if (record.IsStarted()) LoadingVortans.push_back(record.vortanName);
    }
    for (const VortanLinker& record : records) {
        if (record.IsStarted()) Start(StartWhenReady(record));
    }
}

// Takes the record by value, because the task may go on after OnFirstFrame has returned and its
// copy of the list is gone.
Task VortanController::StartWhenReady(VortanLinker record) {
    if (!record.initializer) {
        OnReady(record.vortanName, record.required);
        co_return;
    }
    while (!CheckIfDependenciesReady(record)) co_await NextFrame();
    record.initializer->Initialize({.gameObject = GetNode(), .Callback = ReadyCallback(record), .loader = this});
}

Action VortanController::ReadyCallback(const VortanLinker& record) {
    const Action report =
        Bind(this, [this, name = record.vortanName, required = record.required] { OnReady(name, required); });
    // Copies of the action share one flag, so the module reports once whichever copy is called. It
    // is atomic because calls may come from different threads.
    return [report, fired = std::make_shared<std::atomic<bool>>(false)] {
        if (!fired->exchange(true)) MainThread::Run(report);
    };
}

void VortanController::OnReady(const std::string& name, bool required) {
    if (required) {
        if (const auto pending = std::ranges::find(RequiredVortans, name); pending != RequiredVortans.end()) {
            RequiredVortans.erase(pending);
        } else {
            Trace::LogError(
                "VortanController: Error when loading a Vortan! Another Required Vortan is already initialized or " +
                name + " is not onthe list!, Please check Vortan Names for duplicates");
        }
    }

    if (HasReported(name)) {
        Trace::LogError("VortanController: Error when loading a Vortan! Another Vortan " + name +
                        " is already initialized!, Please check Vortan Names for duplicates");
    } else {
        VortansReady.push_back(name);
    }

    if (IsFinished()) {
        Trace::Log("VortanController Finished. Destroying...");
        // Also ends loads that still wait on this component, so a module should report only after
        // its own have been answered.
        StopAllTasks();
        Destroy();
    }
}

}  // namespace corvel
