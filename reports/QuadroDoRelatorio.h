#pragma once

#include "Conjunto.h"
#include "DataEnvironment1.h"
#include "Layout.h"

#include <functional>
#include <optional>

class BOBomba;
class BOCaixa;
class BOFuncionario;
class BOSistema;

// One call of a report member, through the frame's steps: a connection of
// its own, the command, the layout instance with its font, logo, company
// name and title, the member's own settings, then the preview.
class QuadroDoRelatorio {
public:
    using Fabrica = Layout (*)();

    explicit QuadroDoRelatorio(BOSistema& sistema);

    void conectar();
    void executar(const QString& comando, const QList<Variant>& valores);
    Layout& criarLayout(Fabrica fabrica);
    void aplicarFonte();
    void aplicarLogo();
    void aplicarEmpresa();
    void aplicarTitulo(const QString& titulo);
    // A label of the page header.
    void legenda(const QString& controle, const QString& texto);
    // The cashier, opening day and sequence of a shift's listings.
    void aplicarTurno(BOFuncionario& funcionario, BOCaixa& caixa);
    // Paginates on the clock's time and hands the pages to the viewer.
    void mostrar();

    Layout& layout() { return *m_layout; }

    // A cash-shift listing, the whole frame: `comFonte` false leaves the
    // layout's own font; `comTurno` false sets no cashier captions.
    struct DoTurno {
        Fabrica fabrica;
        QString comando;
        QList<Variant> valores;
        QString titulo;
        bool comTurno = true;
        bool comFonte = true;
    };
    static void turno(BOSistema& sistema, BOFuncionario& funcionario, BOCaixa& caixa, const DoTurno& definicao);
    // A member with nothing of its own but its command, title and, once the
    // title is set, its own settings of the layout: the whole frame. No
    // title leaves the layout's own text.
    using Ajuste = std::function<void(Layout&)>;
    static void inteiro(BOSistema& sistema, Fabrica fabrica, const QString& comando, const QList<Variant>& valores,
                        const std::optional<QString>& titulo, const Ajuste& ajustar = {});

    // One pump's fuellings of a period: the whole frame on the command's
    // period and pump, titled "<prefixo><pump> - ENTRE:<start> E <end>".
    static void daBomba(BOSistema& sistema, Fabrica fabrica, const QString& comando, const char* prefixo,
                        BOBomba& bomba, const QDateTime& inicio, const QDateTime& fim);

    // A title with the shift's code written "###,###,##0" between its texts.
    static QString tituloDoCaixa(const QString& prefixo, int32_t caixa, const QString& sufixo = {});

private:
    // Steps 1 to 6: connection, rows, layout, font, logo, company and title.
    void preparar(Fabrica fabrica, const QString& comando, const QList<Variant>& valores,
                  const std::optional<QString>& titulo, bool comFonte);

    BOSistema& m_sistema;
    DataEnvironment1 m_dados;
    Conjunto m_linhas;
    std::optional<Layout> m_layout;
};
