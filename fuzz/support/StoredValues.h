#pragma once

// Every value the game keeps in the preference store, read and updated the way the game does it,
// against whatever the store in use holds.
class StoredValues {
public:
    // Every typed load of PersistentData, including the records kept as JSON text.
    static void LoadAll();
    // The operations that compute a new value from a stored one (counters, toggles, the multiplier).
    static void UpdateAll();
};
