// Where a window came up on a Wayland desktop, which tells no client where
// windows are: of two screenshots, before and after the window showed, the
// place of a rectangle of the window's size holding the most changed pixels.
// Prints "x y" ($5 and $6, when given, keep the rectangle's top left at or
// right of and below that point); fails when nothing changed. $1 and $2 are
// the screenshots, $3 and $4 the window's width and height.
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 5 && argc != 7) {
        std::fprintf(stderr, "usage: %s BEFORE.png AFTER.png WIDTH HEIGHT [LEFT TOP]\n", argv[0]);
        return 2;
    }
    const QImage before = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage after = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    const int left = argc == 7 ? std::atoi(argv[5]) : 0;
    const int top = argc == 7 ? std::atoi(argv[6]) : 0;
    if (before.isNull() || after.isNull() || before.size() != after.size() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "cannot compare the screenshots\n");
        return 2;
    }
    const int w = after.width();
    const int h = after.height();
    // Changed pixels summed over every rectangle from the top left corner.
    std::vector<long> sum(static_cast<std::size_t>(w + 1) * (h + 1), 0);
    auto at = [&](int x, int y) -> long& { return sum[static_cast<std::size_t>(y) * (w + 1) + x]; };
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            at(x + 1, y + 1) = (a[x] != b[x] ? 1 : 0) + at(x, y + 1) + at(x + 1, y) - at(x, y);
        }
    }
    long best = 0;
    int bestX = 0;
    int bestY = 0;
    for (int y = std::max(0, top); y + height <= h; ++y) {
        for (int x = std::max(0, left); x + width <= w; ++x) {
            const long changed = at(x + width, y + height) - at(x, y + height) - at(x + width, y) + at(x, y);
            if (changed > best) {
                best = changed;
                bestX = x;
                bestY = y;
            }
        }
    }
    if (best == 0) {
        std::fprintf(stderr, "nothing changed\n");
        return 1;
    }
    std::printf("%d %d\n", bestX, bestY);
    return 0;
}
