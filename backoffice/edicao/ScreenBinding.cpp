/*
 * Walks a screen's controls once and records, for each data control, how showing, copying back and
 * clearing should treat it. Labels, buttons, frames and other kinds get no row. Rows keep raw
 * pointers to the controls, so a binding must not be used after its screen is gone.
 */
#include "ScreenBinding.h"

#include "ComboBox.h"
#include "Formulario.h"
#include "MaskEdBox.h"

#include <QSet>

using ScreenControls::Tipo;

namespace {

// The kinds the transfers copy, and those the clearing alone touches.
bool ehVinculavel(Tipo tipo)
{
    switch (tipo) {
    case Tipo::TextBox: case Tipo::ComboBox: case Tipo::MaskEdBox: case Tipo::DTPicker: case Tipo::CheckBox:
    case Tipo::OptionButton:
        return true;
    default: return false;
    }
}

bool ehDeDados(Tipo tipo)
{
    return ehVinculavel(tipo) || tipo == Tipo::RichTextBox || tipo == Tipo::FlexGrid;
}

ScreenBinding::Mascara mascaraDe(const QWidget* w, Tipo tipo)
{
    // The kind guards the static_cast below: only a MaskEdBox may reach it.
    if (tipo != Tipo::MaskEdBox)
        return ScreenBinding::Mascara::Outra;
    const QString& mascara = static_cast<const MaskEdBox*>(w)->Mask();
    if (mascara == QLatin1String("##/##/####"))
        return ScreenBinding::Mascara::Data;
    if (mascara == QLatin1String("##/##/#### ##:##"))
        return ScreenBinding::Mascara::DataHora;
    return ScreenBinding::Mascara::Outra;
}

bool ehFixa(const QString& nome)
{
    return nome.left(4).toUpper() == QLatin1String("FIXA");
}

}  // namespace

bool ScreenBinding::Linha::vinculado() const
{
    return ehVinculavel(tipo);
}

bool ScreenBinding::Linha::mantidoAoLimpar() const
{
    // The tab stop is read at each call rather than stored, because pinning and unpinning a field
    // changes it after the binding was built.
    return nuncaLimpo || (mantidoSemTabStop && !ScreenControls::tabStop(controle));
}

ScreenBinding::ScreenBinding(const Formulario& tela, const QStringList& somenteExibicao,
                             const QHash<QString, QString>& formatos)
{
    const std::vector<QWidget*> controles = ScreenControls::controles(tela);
    // All names are gathered before any row is made, so a field finds its pin box even when the
    // box comes later in the order.
    QSet<QString> nomes;
    for (const QWidget* w : controles)
        nomes.insert(w->objectName());
    for (QWidget* w : controles) {
        const Tipo tipo = ScreenControls::tipo(w);
        if (!ehDeDados(tipo))
            continue;
        const QString nome = w->objectName();
        const QString tag = ScreenControls::tag(w);
        // With controls Nome and FixaNome, Nome counts as pinned because "Fixa" + "Nome" is in the
        // set; this match is case-sensitive.
        const bool fixada = !ehFixa(nome) && nomes.contains(QStringLiteral("Fixa") + nome);
        // The values follow the field order of Linha. Display-only names match in any case, while
        // formats need the exact name.
        m_linhas.push_back({w, nome, tipo, mascaraDe(w, tipo), somenteExibicao.contains(nome, Qt::CaseInsensitive),
                            tipo == Tipo::ComboBox && tag == QLatin1String("NL"),
                            nome.startsWith(QLatin1String("Fixa")) || tag.toUpper() == QLatin1String("RELACIONAMENTO")
                                || fixada,
                            formatos.value(nome)});
    }
}

QStringList ScreenBinding::propriedadesEscritas() const
{
    QStringList nomes;
    for (const Linha& l : m_linhas)
        if (l.escrito())
            nomes << l.propriedade;
    return nomes;
}
