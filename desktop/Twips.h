#pragma once

#include <QRect>

// The forms give sizes and places in twips, 15 to a pixel.
namespace Twips {

constexpr int PorPixel = 15;

// Rounded to the nearest pixel, halves away from zero on both sides of it.
constexpr int pixels(int twips)
{
    if (twips < 0)
        return -pixels(-twips);
    return (2 * twips + PorPixel) / (2 * PorPixel);
}

inline QRect retangulo(int esquerda, int topo, int largura, int altura)
{
    return QRect(pixels(esquerda), pixels(topo), pixels(largura), pixels(altura));
}

}  // namespace Twips
