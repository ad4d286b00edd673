#pragma once
// IGuide: a tutorial state: the store key of its "offered" flag, how many
// steps it has shown, whether it runs, and the step forward.

#include <string>

class IGuide {
public:
    virtual ~IGuide() = default;

    virtual const std::string& _Key() const = 0;
    virtual int _Step() const = 0;
    virtual bool _OnGuide() const = 0;
    virtual void Set_OnGuide(bool on) = 0;
    virtual void Advance() = 0;
};
