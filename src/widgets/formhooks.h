#pragma once

// What a program window does as it is loaded and unloaded. The window registry runs these hooks: loading
// builds a window and runs Form_Load, unloading runs Form_Unload and destroys it. A window overrides the
// hooks it needs; marking them override keeps a misspelt hook from compiling.
class FormHooks
{
public:
    virtual ~FormHooks() = default;

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
};
