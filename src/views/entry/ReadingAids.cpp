/*
 * Has the plain text of a text object spoken, or adds its pinyin to the same page.
 */
#include "views/entry/ReadingAids.h"

#include "elements/content/TextObject.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "platform/Speech.h"
#include "views/entry/PinYin.h"

namespace {
constexpr QPointF kPinyinOffset(0, -40);

QString textOf(const TextObject* object)
{
    // An object that is in no scene counts as having no text, so both callers leave it alone.
    return object && object->scene() ? object->document()->toPlainText() : QString();
}
} // namespace

void ReadingAids::speakText(const TextObject* object)
{
    const QString text = textOf(object);
    if (text.isEmpty())
        return;
    if (!m_speech)
        m_speech = new platform::Speech(this);
    m_speech->speak(text);
}

void ReadingAids::addPinyin(const TextObject* object)
{
    const QString text = textOf(object);
    if (text.isEmpty())
        return;
    // Escaping keeps a "<" or "&" in the text from being taken for markup. For an object whose
    // corner is at (100, 200) in the scene, the pinyin is placed at (100, 160).
    if (auto* page = qobject_cast<PageScene*>(object->scene()))
        page->editor().addText(PinYin().spell(text).toHtmlEscaped(),
                               object->mapToScene(object->rect().topLeft()) + kPinyinOffset);
}
