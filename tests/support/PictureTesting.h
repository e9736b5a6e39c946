/*
 * Builds small test images and compares two images pixel by pixel, giving a gtest result that
 * names the first difference.
 */
#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <ios>

inline QImage solid(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Every pixel differs, so a wrong part or a scaled copy shows.
inline QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red steps by 2 per column and green by 2 per row, so pixel (3, 5) is qRgb(6, 10, 36); qRgb
    // keeps eight bits, so red is back at 0 in column 128.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 2, (x * 7 + y * 3) % 256));
    return image;
}

// Compares pixels only; the reader may hand back another 32-bit format.
inline ::testing::AssertionResult samePixels(const QImage &actual, const QImage &expected)
{
    // Sizes must agree first, since the loop reads both images at the same coordinates.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                             << ", expected " << expected.width() << "x" << expected.height();
    // RGB32 has no alpha, so transparency is not compared.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != e.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << a.pixel(x, y) << ", expected " << e.pixel(x, y);
    return ::testing::AssertionSuccess();
}
