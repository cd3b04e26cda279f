#include <QApplication>
#include <QDirIterator>
#include <QGraphicsView>
#include <QImage>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(ResourcesTest, EveryPictureLoadsAndShowsSomething)
{
    int count = 0;
    QDirIterator pictures(":/UI", {"*.png", "*.bmp", "*.jpg"}, QDir::Files,
                          QDirIterator::Subdirectories);
    for (; pictures.hasNext(); ++count) {
        const QString name = pictures.next();
        const QImage picture = QImage(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage blank(picture.size(), picture.format());
        blank.fill(Qt::transparent);
        EXPECT_TRUE(picture != blank) << qPrintable(name);
    }
    EXPECT_GT(count, 0);
}

TEST(ResourcesTest, EverySkinGivesTheBoardAThinBorder)
{
    for (const QString colour : {"", "_blue", "_pink", "_orange", "_green"}) {
        QFile skin(":/UI/custom" + colour + ".qss");
        ASSERT_TRUE(skin.open(QFile::ReadOnly)) << qPrintable(skin.fileName());
        QGraphicsView view;
        view.setStyleSheet(skin.readAll());
        view.resize(100, 100);
        const QImage picture = view.grab().toImage();
        EXPECT_EQ(view.frameWidth(), 1);
        EXPECT_EQ(picture.pixel(0, 50), qRgb(53, 80, 95));
    }
}

TEST(ResourcesTest, StandardDialogsCanSpeakChinese)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load("qt_zh_CN.qm", QApplication::applicationDirPath()));
    EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel").toStdString(), "取消");
}
