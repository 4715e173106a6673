#pragma once

#include "ScreenControls.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class Formulario;
class QWidget;

// A screen's binding to its record: its data controls in the screen's
// order, each with what the transfers and the clearing ask of it, worked
// out once. Kinds, names, tags and masks are the ones the screen built.
class ScreenBinding {
public:
    // How a masked box shows a date.
    enum class Mascara { Outra, Data, DataHora };

    struct Linha {
        QWidget* controle;
        // The record's property of the control's name.
        QString propriedade;
        ScreenControls::Tipo tipo;
        Mascara mascara;
        // Shown from the record, never copied back by an alteration.
        bool somenteExibicao;
        // An "NL" list: clearing leaves it.
        bool nuncaLimpo;
        // A pin box, a pinned field or a "Relacionamento" control: clearing
        // leaves it while its tab stop is off.
        bool mantidoSemTabStop;
        // The screen's own display format of a number box ("#,##0.000");
        // empty when the framework's rules show it.
        QString formato;

        // Whether the record is shown in it (rich-text boxes and grids are only cleared).
        bool vinculado() const;
        // Whether an alteration copies it into the record.
        bool escrito() const { return vinculado() && !somenteExibicao; }
        bool mantidoAoLimpar() const;
    };

    explicit ScreenBinding(const Formulario& tela, const QStringList& somenteExibicao = {},
                           const QHash<QString, QString>& formatos = {});

    const std::vector<Linha>& linhas() const { return m_linhas; }
    // The properties an alteration writes: a change another computer made
    // to any other column is kept by the alteration, so it refuses nothing.
    QStringList propriedadesEscritas() const;

private:
    std::vector<Linha> m_linhas;
};
