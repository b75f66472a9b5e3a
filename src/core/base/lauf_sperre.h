#pragma once
// A flag that is set while a scope runs and cleared when it ends, also on an exception.

class Lauf_sperre {
public:
    explicit Lauf_sperre(bool& flag) : flag_(flag) { flag_ = true; }
    ~Lauf_sperre() { flag_ = false; }
    Lauf_sperre(const Lauf_sperre&) = delete;
    Lauf_sperre& operator=(const Lauf_sperre&) = delete;

private:
    bool& flag_;
};
