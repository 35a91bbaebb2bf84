/*
 * Declares the hub through which tiles and screen exchange events, and the flags they read before
 * acting. Listeners register by event type, and a post reaches those registered for that type.
 */
#pragma once

#include <any>
#include <map>

#include "core/singleton.h"

namespace qh::minesweeper {

enum class EVENT_TYPE { PAUSE, RESUME, GAMEOVER, EXPLODE };

class IListener {
public:
    virtual void OnEvent(EVENT_TYPE type, Component* sender, const std::any& parameter) = 0;

protected:
    // Protected and not virtual, so nobody can delete a listener through this interface.
    ~IListener() = default;
};

/// The game's event hub and its flags. GAMEOVER carries true for a win.
class GameManagerMS : public Singleton<GameManagerMS>, public IListener {
public:
    bool IsFlagMode = false;
    bool IsPause = false;
    bool IsGameOver = false;

    /// `listener` must be a component.
    void AddListener(EVENT_TYPE type, IListener& listener);
    void PostNotification(EVENT_TYPE type, Component* sender, const std::any& parameter = {});
    // Drops all listeners of the type, the hub's own included.
    void RemoveEvent(EVENT_TYPE type);
    void RemoveRedundancies();

    void FlagModeOn() { IsFlagMode = true; }
    void FlagModeOff() { IsFlagMode = false; }
    void Restart();

    /// Milliseconds.
    static int BestTime();
    static void setBestTime(int milliseconds);

    void OnEvent(EVENT_TYPE type, Component* sender, const std::any& parameter) override;

protected:
    void onStart() override;

private:
    struct Entry {
        Handle<Component> owner;
        // A plain pointer into the owner's object, to be used only after checking owner.
        IListener* listener;
    };

    std::map<EVENT_TYPE, std::vector<Entry>> listeners;
};

}  // namespace qh::minesweeper
