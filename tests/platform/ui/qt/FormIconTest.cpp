// A form's icon stored as one image with transparent pixels keeps them: on the screen (the title
// bar, the message boxes it owns) and when the form is written back.
#include "platform/gdi/Color.h"
#include "platform/gdi/Picture.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDescription.h"

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace kestrin::ui {
namespace {

// A stored form whose 4 x 4 icon is a red square with transparent corners.
std::string FormWithCornerlessIcon() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 40));
    for (auto [x, y] : {std::pair{0, 0}, {3, 0}, {0, 3}, {3, 3}})
        image.setPixelColor(x, y, QColor(0, 0, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    image.save(&buffer, "PNG");
    return "kestrin-form 1\nform F\n  caption = \"icon test\"\n  icon = picture(3, 106, 106, " +
           png.toBase64().toStdString() + ")\n";
}

QWidget* TopLevelTitled(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowTitle() == title) return widget;
    return nullptr;
}

TEST(FormIcon, TransparentPixelsOfAStoredIconStayTransparent) {
    FormDescription description;
    std::string error;
    ASSERT_TRUE(FormDescription::Parse(FormWithCornerlessIcon(), description, error)) << error;
    Form form;
    ASSERT_EQ(form.LoadDescription(description, ControlRegistry()), "");
    ASSERT_TRUE(form.Icon());
    EXPECT_EQ(form.Icon()->Mask.GetPixel(0, 0), gdi::RGB(255, 255, 255));
    EXPECT_EQ(form.Icon()->Mask.GetPixel(1, 1), gdi::RGB(0, 0, 0));

    QWidget* widget = TopLevelTitled("icon test");
    ASSERT_NE(widget, nullptr);
    const QImage shown = widget->windowIcon().pixmap(4, 4).toImage();
    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(3, 3).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(200, 30, 40));

    FormDescription reread;
    ASSERT_TRUE(FormDescription::Parse(form.Describe().Write(), reread, error)) << error;
    EXPECT_EQ(reread.form, description.form);
}

} // namespace
} // namespace kestrin::ui
