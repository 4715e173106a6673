#pragma once

#include "Conjunto.h"
#include "Documento.h"

#include <QDateTime>

// Lays a layout out over a command's rows: the page header and footer on
// every page, a group header and footer around each row of an outer level
// (outermost first), the detail once per innermost row; sections placed
// whole unless they may split, a group header kept with its first line, page
// breaks forced before or after a section, and a second pass for the page markers "%d %t %p %P" of the labels.
class Paginador {
public:
    Paginador(const Layout& layout, QDateTime agora);

    Documento paginar(const Conjunto& dados);

private:
    struct Contexto {
        const Conjunto* conjunto;
        const Registro* registro;
    };

    void percorrer(const Conjunto& nivel, int profundidade);
    void colocar(const Secao& secao, const QList<const Registro*>& escopo, const Conjunto* nivelDoEscopo);
    void novaPagina();
    void fecharPagina();
    void emitir(const Controle& c, int y, const QList<const Registro*>& escopo, const Conjunto* nivelDoEscopo);
    Variant valorDoCampo(const Controle& c) const;
    Variant agregar(const Controle& c, const QList<const Registro*>& escopo, const Conjunto* nivel) const;
    void resolverMarcadores();
    int limiteDoCorpo() const;
    // The height of the row's group header at that depth, the inner headers
    // and the first detail line under it.
    int alturaAtePrimeiraLinha(const Registro& r, int profundidade) const;

    const Layout& m_layout;
    QDateTime m_agora;
    const Secao* m_cabecalhoPagina = nullptr;
    const Secao* m_rodapePagina = nullptr;
    QList<const Secao*> m_cabecalhosGrupo;
    QList<const Secao*> m_rodapesGrupo;  // innermost first, as they print
    const Secao* m_detalhe = nullptr;
    QList<const Secao*> m_cabecalhoRelatorio;
    QList<const Secao*> m_rodapeRelatorio;

    Documento m_documento;
    int m_y = 0;
    bool m_corpoVazio = true;
    bool m_quebraPendente = false;
    QList<Contexto> m_pilha;
    QList<std::pair<qsizetype, qsizetype>> m_comMarcadores;  // (page, item) of labels with markers
    QList<const Registro*> m_todas;
    const Conjunto* m_nivelDasFolhas = nullptr;
};
