/*
 * Collects every text a QPainter draws on it, so a test can check what was painted. The device
 * reports a fixed 600 by 100 surface at 96 dots per inch. Its owned Engine ignores pixmaps,
 * polygons and paths, and appends each text item to the device's list with its position in device
 * coordinates and its width. Texts() reads that list, which only grows while the device lives.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTextItem>

#include <memory>
#include <vector>

// A paint device that keeps the texts drawn on it with their positions and widths, so a test can read
// what a delegate drew.
class TTextRecorder : public QPaintDevice
{
public:
    struct Text {
        QPointF position;
        QString text;
        qreal width = 0; // the drawn width, in the painter's coordinates
    };

    // The engine keeps a pointer back to this device so it can append texts; the device owns the
    // engine, so that pointer stays valid for the engine's whole life.
    TTextRecorder() : m_engine(std::make_unique<Engine>(this)) {}

    const std::vector<Text> &Texts() const { return m_texts; }

    QPaintEngine *paintEngine() const override { return m_engine.get(); }

protected:
    // Fixed answers keep layouts on this device independent of the screen; any metric not listed
    // answers 1.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 600;
        case PdmHeight:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Declaring every feature lets QPainter hand its calls straight to the engine instead of
        // emulating them.
        explicit Engine(TTextRecorder *device) : QPaintEngine(AllFeatures), m_device(device) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawTextItem(const QPointF &p, const QTextItem &textItem) override
        {
            // The position is mapped through the painter's transform: a painter translated by (10,
            // 5) that draws at (2, 3) records (12, 8). The width is not mapped.
            m_device->m_texts.push_back({painter()->transform().map(p), textItem.text(), textItem.width()});
        }
        Type type() const override { return User; }

    private:
        TTextRecorder *m_device;
    };

    std::unique_ptr<Engine> m_engine;
    std::vector<Text> m_texts;
};
