#pragma once
// The drawing layer every window, preview and printed page draws through.
//
// A Canvas keeps the drawing state the program's procedures rely on between
// calls (colours, pen, font, text colour, current point, logical window and
// clip, palette), so a procedure can set the font once and print many texts.
// Three implementations: the persistent surface image of a window, a printer
// or PDF page, and a recorder for tests.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QSizeF>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/fonts.h"

class QPainter;
class QPen;
class QPaintDevice;

namespace platform {

// A drawing call the device cannot honour (palette number outside 0..15,
// negative radius, ...). Drawing errors end the command that drew.
class CanvasError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Logical units of a canvas. Windows draw in pixels; pages in one of the
// printer units.
enum class Unit { Pixel, TenthMm, HundredthInch, ThousandthInch };
// Logical units per inch; 0 for Pixel (device pixels, no scaling).
double unitsPerInch(Unit u);

// Pen styles by the numbers the program uses: 0 solid, 1 dashed, 2 dotted,
// 3 dash-dot, 4 dash-dot-dot.
enum class PenStyle { Solid = 0, Dashed = 1, Dotted = 2, DashDot = 3, DashDotDot = 4 };
PenStyle penStyleFromNumber(int n);  // out of range -> CanvasError

// Fill style of the state: whether an outlined circle also paints its inside.
enum class FillStyle { Solid = 0, Transparent = 1 };

// The 16-entry drawing palette as the program starts with it.
QRgb defaultPaletteRgb(int index);  // out of range -> CanvasError
const std::array<QRgb, 16> &defaultPalette();
// CanvasError unless 0..15.
void checkPaletteIndex(int index);
// The 8x2 text-colour table: number 0..7, bright or normal.
QRgb textColourRgb(int number, bool bright);  // out of range -> CanvasError

// A colour as the program names it: an RGB value or a palette entry. Palette
// entries are looked up when something is drawn, so a redefined entry affects
// what is drawn after the change only.
class Colour {
public:
    constexpr Colour() = default;  // black
    static Colour rgb(int r, int g, int b);
    static Colour fromRgb(QRgb v);
    static Colour entry(int index);  // palette 0..15, else CanvasError
    // Text colours are plain RGB: the table is fixed and the palette does not
    // touch it.
    static Colour text(int number, bool bright) { return fromRgb(textColourRgb(number, bright)); }

    bool isEntry() const { return entry_ >= 0; }
    int index() const { return entry_; }  // -1 for RGB colours
    QRgb value() const { return rgb_; }   // RGB colours only
    bool operator==(const Colour &o) const { return entry_ == o.entry_ && (isEntry() || rgb_ == o.rgb_); }

private:
    int entry_ = -1;
    QRgb rgb_ = 0xFF000000u;
};

// Named palette entries, for readable call sites.
namespace pal {
enum : int {
    Black = 0,
    Gray = 1,
    Navy = 2,
    Blue = 3,
    Maroon = 4,
    Red = 5,
    Purple = 6,
    Fuchsia = 7,
    Green = 8,
    Lime = 9,
    Teal = 10,
    Aqua = 11,
    Olive = 12,
    Yellow = 13,
    Silver = 14,
    White = 15
};
}

struct FontSetting {
    QString face = QStringLiteral("ＭＳ 明朝");
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSetting &) const = default;
};

// Everything a procedure may set on a canvas and rely on afterwards.
struct DrawState {
    Colour foreColour;  // lines, outlines and points that name no colour
    Colour fillColour;  // inside of filled shapes that name no fill
    FillStyle fillStyle = FillStyle::Transparent;
    double drawWidth = 1;  // logical units; 0 is the thinnest line the device draws
    PenStyle drawStyle = PenStyle::Solid;
    FontSetting font;
    Colour textColour;  // horizontal text
    QPointF current;    // current point and text position
    // Logical window mapped onto the viewport, drawing clipped to the viewport
    // (corners included). Without one, logical units map straight onto the
    // canvas and nothing is clipped.
    std::optional<QRectF> world;
    std::optional<QRectF> viewport;
    std::array<QRgb, 16> palette{};
};

// Every field alike, points and rectangles to the last bit.
bool sameState(const DrawState &a, const DrawState &b);

// One primitive as it was asked for, with its colours resolved at call time.
struct DrawOp {
    enum class Kind { Point, Line, Box, FillBox, Circle, FillCircle, ClearArea, Text, TurnedText, FillPolygon };
    Kind kind = Kind::Point;
    QPointF p1, p2;  // logical; p1 is the anchor, centre or first corner
    double radius = 0;
    double aspect = 1;    // vertical over horizontal radius
    Colour outline;       // as named (or taken from the state)
    QRgb outlineRgb = 0;  // resolved against the palette of that moment
    Colour fill;
    QRgb fillRgb = 0;
    double width = 1;  // pen width in logical units (0: thinnest)
    PenStyle style = PenStyle::Solid;
    QString text;            // texts are drawn in the outline colour
    FontSetting font;        // the font the text is drawn in
    int quarterTurns = 0;    // turned text: counter-clockwise quarter turns
    int magX = 1, magY = 1;  // turned text: magnification along / across the text
    // A run of equal discs (FillCircle drawn by fillCircles): every centre in
    // drawing order, p1 the first. Empty for a single primitive.
    std::vector<QPointF> centres;
    // FillPolygon: the corners in order, p1 the first.
    std::vector<QPointF> points;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // --- state ----------------------------------------------------------
    const DrawState &state() const { return state_; }
    // Back to a state this canvas had (taken with state()).
    void restoreState(const DrawState &s) { state_ = s; }
    void setForeColour(Colour c) { state_.foreColour = c; }
    void setFillColour(Colour c) { state_.fillColour = c; }
    void setFillStyle(FillStyle s) { state_.fillStyle = s; }
    void setDrawWidth(double w);
    void setDrawStyle(PenStyle s) { state_.drawStyle = s; }
    void setFont(const QString &face, double size, bool bold = false, bool italic = false);
    void setFontFace(const QString &face) { state_.font.face = face; }
    void setFontSize(double size) { state_.font.size = size; }
    void setBold(bool on) { state_.font.bold = on; }
    void setItalic(bool on) { state_.font.italic = on; }
    void setTextColour(Colour c) { state_.textColour = c; }
    void setTextColour(int number, bool bright) { state_.textColour = Colour::text(number, bright); }
    void moveTo(double x, double y) { state_.current = {x, y}; }
    double currentX() const { return state_.current.x(); }
    double currentY() const { return state_.current.y(); }

    // The logical window (x1,y1)-(x2,y2) is mapped onto the viewport
    // (vx1,vy1)-(vx2,vy2), given in canvas units, and drawing is cut at the
    // viewport's edges, its corners included. With equal rectangles the
    // coordinates keep their meaning and only the clip remains.
    void setView(const QRectF &world, const QRectF &viewport);
    void setView(double x1, double y1, double x2, double y2, double vx1, double vy1, double vx2, double vy2)
    {
        setView(QRectF(QPointF(x1, y1), QPointF(x2, y2)), QRectF(QPointF(vx1, vy1), QPointF(vx2, vy2)));
    }
    // Clip to (x1,y1)-(x2,y2) without changing the coordinates.
    void clipTo(double x1, double y1, double x2, double y2);
    // Back to the whole drawing area: no mapping, no clip.
    void fullView();
    // The whole drawing area in canvas units.
    virtual QRectF area() const = 0;

    // Redefine a palette entry for a while; what was drawn keeps its colour.
    void setPaletteEntry(int index, QRgb value);
    void resetPalette();
    QRgb resolve(Colour c) const;

    // --- primitives (coordinates logical; a colour left out comes from the state)
    void pset(double x, double y, std::optional<Colour> c = {});
    // Points of one colour: the same as pset at each, in order, in one call
    // the device may draw faster.
    void psets(std::span<const QPointF> at, std::optional<Colour> c = {});
    void line(double x1, double y1, double x2, double y2, std::optional<Colour> c = {},
              std::optional<PenStyle> style = {});
    // A line continued from the current point.
    void lineTo(double x, double y, std::optional<Colour> c = {}, std::optional<PenStyle> style = {});
    // Outline of the rectangle between two corners; the outline passes
    // through both corners.
    void box(double x1, double y1, double x2, double y2, std::optional<Colour> outline = {});
    // Filled rectangle covering both corners, outlined in `outline` (fore
    // colour when left out) and filled with `fill` (fill colour when left out).
    void fillBox(double x1, double y1, double x2, double y2, std::optional<Colour> outline = {},
                 std::optional<Colour> fill = {});
    // Circle or ellipse outline. `aspect` is the vertical over the horizontal
    // radius; r is the larger of the two. The inside is painted when the
    // state's fill style is solid.
    void circle(double cx, double cy, double r, std::optional<Colour> outline = {}, double aspect = 1);
    // Circle always filled: outline and fill each from the arguments or state.
    void fillCircle(double cx, double cy, double r, std::optional<Colour> outline = {},
                    std::optional<Colour> fill = {}, double aspect = 1);
    // Equal filled circles at each centre, in order (later over earlier): the
    // same as fillCircle at each, in one call the device may draw faster.
    void fillCircles(std::span<const QPointF> centres, double r, std::optional<Colour> outline = {},
                     std::optional<Colour> fill = {});
    // A closed polygon through the corners, outlined in `outline` and filled
    // with `fill` (the state's colours when left out). Fewer than three
    // corners draw nothing.
    void fillPolygon(std::span<const QPointF> corners, std::optional<Colour> outline = {},
                     std::optional<Colour> fill = {});
    // Paint the rectangle (both corners included) in one colour, pen untouched.
    void clearArea(double x1, double y1, double x2, double y2, Colour c);
    void clear(Colour c);

    // Text with the top-left corner of its first character at (x, y), on a
    // transparent background, in the state's font and text colour. The
    // current point moves to the end of the text on the same line.
    void text(double x, double y, const QString &s);
    // Text at the current point; with lineBreak the current point goes to the
    // left edge and down by one text line, else it follows the text.
    void print(const QString &s, bool lineBreak = false);
    void newLine();
    // Graphic text turned by quarter turns counter-clockwise (1 reads upward).
    // (x, y) is the corner that is the top-left of the text before turning,
    // so a text turned once runs upward from it with its characters to the
    // right. Transparent background.
    void turnedText(double x, double y, const QString &s, std::optional<Colour> c = {}, int quarterTurns = 1,
                    int magX = 1, int magY = 1);
    // Size of a text in the current font, in logical units.
    double textWidth(const QString &s) const;
    double textHeight(const QString &s = QString()) const;

    // The font turned text is drawn in. Windows draw it in the Mincho face at
    // the current height and normal weight whatever face is set; pages use
    // the current font.
    FontSetting turnedTextFont() const;
    // Whether turned text keeps the face that is set. The window rule (the
    // Mincho face) belongs to the graph window; a print preview keeps the
    // face its page sets, as the page on paper does.
    void keepFaceForTurnedText(bool keep);
    FontUnit fontUnit() const { return fontUnit_; }

    // Ends any drawing in progress so the target holds every pixel drawn.
    virtual void flush() {}

    // --- batches: many small primitives in one go
    // While a batch is open a device may hold back primitives that each paint
    // one opaque colour and draw them together once the colour, the clip or
    // the kind of drawing changes, or the batch ends: within such a group the
    // order does not change what ends on the target. Batches nest; the
    // outermost one ends the holding. A batch changes nothing a recorder sees.
    class Batch {
    public:
        explicit Batch(Canvas &c) : c_(c)
        {
            if (c_.batchDepth_++ == 0) c_.beginBatch();
        }
        ~Batch()
        {
            if (--c_.batchDepth_ == 0) c_.endBatch();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Canvas &c_;
    };

    // --- stamps: one small picture set down at many places
    // True when stamp() sets a picture down pixel for pixel as drawing the
    // same shape at each place would (a window surface whose logical units
    // are its pixels). Other canvases draw each shape instead.
    virtual bool stampsPixels() const { return false; }
    // Sets a picture down with its pixel `centre` on the pixel of each point,
    // in order, cut at the clip: picture `which[i]` at point i (the first
    // picture everywhere when `which` is empty). A picture's opaque pixels
    // are copied and its transparent ones leave the canvas as it is; a
    // picture must hold no other. Since a later copy of a picture covers an
    // earlier one at the same pixel completely, only the last point of each
    // picture on one pixel is set down. CanvasError where stampsPixels() is
    // false or a point names no picture.
    struct Stamp {
        QImage picture;
        QPoint centre;
    };
    virtual void stamp(std::span<const Stamp> pictures, std::span<const QPointF> at,
                       std::span<const std::uint8_t> which = {});
    void stamp(const QImage &picture, QPoint centre, std::span<const QPointF> at)
    {
        const Stamp one{picture, centre};
        stamp(std::span<const Stamp>(&one, 1), at);
    }

protected:
    Canvas(FontUnit fontUnit, std::optional<QString> turnedFace);
    virtual void render(const DrawOp &op) = 0;
    // A run of discs: `disc` with each centre in turn (p1 and p2 set per
    // centre) unless the device keeps the run whole.
    virtual void renderDiscs(DrawOp disc, std::span<const QPointF> centres);
    // A run of points: `point` at each in turn (p1 and p2 set, and the
    // current point moved, per point) unless the device draws them at once.
    virtual void renderPoints(DrawOp point, std::span<const QPointF> at);
    // The outermost batch begins and ends.
    virtual void beginBatch() {}
    virtual void endBatch() {}
    bool batching() const { return batchDepth_ > 0; }
    // Advance and line height of a text in logical units.
    virtual double measureWidth(const QString &s, const FontSetting &f) const = 0;
    virtual double measureHeight(const FontSetting &f) const = 0;

    // Logical -> canvas units through the logical window, if any.
    QPointF toCanvas(QPointF p) const;
    double scaleX() const;  // canvas units per logical unit
    double scaleY() const;

    DrawState state_;

private:
    DrawOp stroke(DrawOp::Kind k, std::optional<Colour> c, std::optional<PenStyle> style) const;
    FontUnit fontUnit_;
    std::optional<QString> turnedFace_;
    std::optional<QString> windowTurnedFace_;  // the rule this canvas was made with
    int batchDepth_ = 0;
};

// Shared QPainter work of the surface and page canvases.
class PainterCanvas : public Canvas {
public:
    ~PainterCanvas() override;
    // Device units per logical unit (before the logical window).
    double unitScale() const { return unitScale_; }
    // While given, the device pixels each primitive drawn through the painter
    // can reach (what a window is told of them) are added to `pixels`; a
    // stamp is not among them.
    void noteReach(QRegion *pixels) { reachNoted_ = pixels; }

protected:
    PainterCanvas(FontUnit fontUnit, std::optional<QString> turnedFace, double unitScale, bool snapToPixels);
    // Device position of a logical point (whole pixels on a pixel surface).
    QPointF dev(QPointF logical) const { return devOfCanvas(toCanvas(logical)); }
    // The same of a point already in canvas units (past the logical window).
    QPointF devOfCanvas(QPointF p) const
    {
        const QPointF c = p * unitScale_;
        if (!snap_) return c;
        // Positions reach a pixel surface as whole pixels, halves rounded up.
        return {std::floor(c.x() + 0.5), std::floor(c.y() + 0.5)};
    }
    // The clip in device pixels, both corners included; none without a clip.
    std::optional<QRect> pixelClip() const;
    virtual QPainter *painter() = 0;  // active painter for one primitive
    virtual void release() {}         // after the primitive
    virtual const QPaintDevice *device() const = 0;
    void render(const DrawOp &op) override;
    // On paper a run of discs is drawn as round dots: per disc an outline dot
    // as wide as the circle with its pen, then a fill dot inside the pen, one
    // disc after the other so later discs still cover earlier ones. Much
    // lighter for a printer or PDF than a path per circle.
    void renderDiscs(DrawOp disc, std::span<const QPointF> centres) override;
    // On a pixel surface points as thin as a pixel are that pixel each,
    // opaque: they go down under one clip, each as drawn alone.
    void renderPoints(DrawOp point, std::span<const QPointF> at) override;
    double measureWidth(const QString &s, const FontSetting &f) const override;
    double measureHeight(const FontSetting &f) const override;
    QFont deviceFont(const FontSetting &f) const;
    // On paper, a batch holds back lines, points and shapes outlined and
    // filled in one colour (a marker's strokes, squares and diamonds) and
    // draws each kind of them as one path: one clip and one pen for a run of
    // markers instead of one per stroke.
    void endBatch() override;
    // Draws what the batch holds back.
    void drawHeld();

protected:
    // Devices that ask (tellsReach) are told, after each primitive, of the
    // device pixels it can have painted: a box around it wide enough for its
    // pen, its smoothing and any glyph of its text, cut at the clip.
    virtual bool tellsReach() const { return false; }
    virtual void reached(const QRect &) {}

private:
    QRect reachBox(const DrawOp &op) const;
    struct Held;
    // True when the primitive is held back for drawing with others.
    bool hold(const DrawOp &op);
    // Ready to hold paint of `rgb` under the current clip; what is held of
    // another colour or clip is drawn first.
    void heldFor(QRgb rgb);
    // The pen of a point or of a line whose ends meet: a round dot.
    QPen dotPen(const QPainter &p, QPen pen) const;
    double devLength(double logicalWidth) const;
    void applyClip(QPainter &p, const std::optional<QRectF> &viewport) const;
    QPen makePen(const QPainter &p, QRgb rgb, double logicalWidth, PenStyle style) const;
    // One per family of primitives.
    void paintLine(QPainter &p, const DrawOp &op) const;  // lines and points
    void paintBox(QPainter &p, const DrawOp &op) const;
    void paintEllipse(QPainter &p, const DrawOp &op) const;
    void paintPolygon(QPainter &p, const DrawOp &op) const;
    void paintText(QPainter &p, const DrawOp &op) const;
    // What text in a font is drawn and measured with on this device.
    struct Face;
    const Face &face(const FontSetting &f) const;
    double unitScale_;
    bool snap_;
    std::unique_ptr<Held> held_;
    QRegion *reachNoted_ = nullptr;
};

// A window's persistent surface: draws straight into the image, which keeps
// everything until it is painted over. Pixels, fonts by pixel height.
class SurfaceCanvas : public PainterCanvas {
public:
    explicit SurfaceCanvas(QImage &surface);
    ~SurfaceCanvas() override;
    QRectF area() const override;
    void flush() override;
    QImage &surface() { return *image_; }
    bool stampsPixels() const override;
    void stamp(std::span<const Stamp> pictures, std::span<const QPointF> at,
               std::span<const std::uint8_t> which = {}) override;
    using Canvas::stamp;

    // Keeps one painter open across many primitives (long point loops);
    // the image is complete again when the hold ends.
    class Hold {
    public:
        explicit Hold(SurfaceCanvas &c) : c_(c) { ++c_.holds_; }
        ~Hold()
        {
            if (--c_.holds_ == 0) c_.flush();
        }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        SurfaceCanvas &c_;
    };

protected:
    QPainter *painter() override;
    void release() override;
    const QPaintDevice *device() const override;
    // Each write is told with its reach (surface_changes.h), so that the
    // window compares only where it drew.
    bool tellsReach() const override { return true; }
    void reached(const QRect &pixels) override;

private:
    QImage *image_;
    std::unique_ptr<QPainter> painter_;
    int holds_ = 0;
};

// A printed page (QPrinter, QPdfWriter or any paint device) drawn through a
// painter that the caller has begun; the caller ends the document. Logical
// units are `unit` from the painter's origin, fonts in points.
class PageCanvas : public PainterCanvas {
public:
    PageCanvas(QPainter &painter, Unit unit);
    QRectF area() const override;
    Unit unit() const { return unit_; }
    // Next page of a paged device; the current point goes to the top left.
    // False when the device has no pages or refuses.
    bool newPage();

protected:
    QPainter *painter() override { return painter_; }
    const QPaintDevice *device() const override;

private:
    QPainter *painter_;
    Unit unit_;
};

// Records every primitive with the state it was drawn in, for tests.
// With Unit::Pixel it follows the window rules (fonts by pixel height, turned
// text in the Mincho face); with a printer unit it follows the page rules
// (fonts in points, measured in that unit).
class RecordingCanvas : public Canvas {
public:
    struct Entry {
        DrawOp op;
        DrawState state;
    };
    explicit RecordingCanvas(QSizeF area = {1018, 740}, Unit unit = Unit::Pixel);
    QRectF area() const override { return {QPointF(0, 0), area_}; }

    const std::vector<Entry> &entries() const { return entries_; }
    void clearRecord() { entries_.clear(); }
    // Entries of one kind, in drawing order; a run of discs is recorded as
    // one entry and given here as one entry per disc.
    std::vector<Entry> of(DrawOp::Kind k) const;
    // Texts drawn (horizontal and turned), in drawing order.
    std::vector<QString> texts() const;

protected:
    void render(const DrawOp &op) override;
    void renderDiscs(DrawOp disc, std::span<const QPointF> centres) override;
    double measureWidth(const QString &s, const FontSetting &f) const override;
    double measureHeight(const FontSetting &f) const override;

private:
    double emSize(const FontSetting &f) const;  // character height in logical units
    QSizeF area_;
    Unit unit_;
    std::vector<Entry> entries_;
};

}  // namespace platform
