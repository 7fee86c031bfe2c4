#include "catalogue/serviceQuestions.h"

#include "catalogue/categories.h"
#include "catalogue/serviceFiles.h"
#include "platform/session/errorBox.h"

#include <QInputDialog>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace
{

ServiceQuestion &serviceQuestion()
{
    static ServiceQuestion answer;
    return answer;
}

ImportCategoryQuestion &importCategoryQuestion()
{
    static ImportCategoryQuestion answer;
    return answer;
}

} // namespace

ScopedOverride<ServiceQuestion> AnswerServiceQuestions(ServiceQuestion answer)
{
    return ScopedOverride<ServiceQuestion>(serviceQuestion(), std::move(answer));
}

bool AskServiceQuestion(QWidget *parent, const QString &text, const QString &title)
{
    if (serviceQuestion())
        return serviceQuestion()(text);
    return QMessageBox::question(parent, title.isEmpty() ? ApplicationTitle() : title, text) ==
           QMessageBox::Yes;
}

ScopedOverride<ImportCategoryQuestion> AnswerImportCategory(ImportCategoryQuestion answer)
{
    return ScopedOverride<ImportCategoryQuestion>(importCategoryQuestion(), std::move(answer));
}

int AskImportCategory(QWidget *parent, int current)
{
    if (importCategoryQuestion())
        return importCategoryQuestion()(current);
    QStringList names;
    for (int c = 1; c <= CategoryCount; ++c)
        names << CategoryName(c);
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, ApplicationTitle(), u"Import into the category:"_s, names,
                              std::max(current, 1) - 1, false, &ok);
    return ok ? int(names.indexOf(chosen)) + 1 : 0;
}

int ImportServiceFilesAsking(QWidget *parent, const QStringList &files, int current)
{
    const int c = AskImportCategory(parent, current);
    if (c < 1 || c > CategoryCount)
        return 0;
    return ImportServiceFilesInto(parent, files, c);
}

int ImportServiceFilesInto(QWidget *parent, const QStringList &files, int c)
{
    const ImportReport report =
        ImportServiceFiles(files, c, [parent](const OwnService &existing, const OwnService &) {
            return AskServiceQuestion(parent,
                                      u"\"%1\" is already there. Replace it?"_s.arg(existing.name));
        });
    if (!report.messages.isEmpty())
        ShowStandardError(report.messages.join(u'\n'));
    return report.added.isEmpty() ? 0 : c;
}
