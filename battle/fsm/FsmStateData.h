#pragma once

template <typename T>
class FSM;
template <typename T>
class FsmStateBehaviour;

// What a state's step callbacks receive.
template <typename T>
struct FsmStateData {
    FSM<T>* Machine = nullptr;
    FsmStateBehaviour<T>* Behaviour = nullptr;
    T State{};
    // Seconds since the state began.
    float StateTime = 0.f;
    // The clock time of this step.
    float AbsoluteTime = 0.f;
    // 0 to 1 through the state's duration; 0 for a state without one.
    float StateProgress = 0.f;

    // Moves the machine on to the state's chosen successor.
    void Next() const;
};

// A saved position of a machine.
template <typename T>
struct FsmSnapshot {
    T CurrentState{};
    float StateAge = -1.f;
};
