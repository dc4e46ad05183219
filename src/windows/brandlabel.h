#pragma once

// Which of the input window's two promotional labels, which cover the same place, the user sees.
enum class BrandLabel
{
    FullBrand,
    CoBrand,
    AsLoaded
};
