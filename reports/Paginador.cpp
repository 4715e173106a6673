/*
 * Turns a tree of rows into positioned page items, with the cursor `m_y` running down the current
 * page. `paginar` gathers the innermost rows, opens a page and lets `percorrer` walk the tree;
 * each section goes through `colocar`, which settles the page breaks, and each control through
 * `emitir`, which appends the item. Fields are read from `m_pilha`, the rows open at that moment,
 * while sums and counts run over the scope passed along. The sections are held by pointer into the
 * caller's layout, which must therefore outlive the paginator.
 */
#include "Paginador.h"

#include "Formatador.h"
#include "FormatoBR.h"

#include <utility>

namespace {

// Declared ahead because the two functions call each other, one level down at each turn.
void juntarFolhas(const Conjunto& nivel, int profundidade, QList<const Registro*>& folhas,
                  const Conjunto*& nivelDasFolhas);

// The rows `descer` levels below a row of `nivel` (the row itself for 0).
void folhasDoRegistro(const Registro& r, const Conjunto& nivel, int descer, QList<const Registro*>& folhas,
                      const Conjunto*& nivelDasFolhas)
{
    // The level is written only when a leaf is reached, so a branch without leaves keeps the
    // caller's value. With two group levels, an outermost row descends 2: its children's children
    // are the leaves.
    if (descer == 0) {
        nivelDasFolhas = &nivel;
        folhas << &r;
    } else if (!r.capitulos.isEmpty()) {
        // Just the first chapter is followed, as in `percorrer`, so the totals cover the rows that
        // get printed.
        juntarFolhas(r.capitulos.front(), descer - 1, folhas, nivelDasFolhas);
    }
}

void juntarFolhas(const Conjunto& nivel, int profundidade, QList<const Registro*>& folhas,
                  const Conjunto*& nivelDasFolhas)
{
    for (const Registro& r : nivel.registros)
        folhasDoRegistro(r, nivel, profundidade, folhas, nivelDasFolhas);
}

}  // namespace

Paginador::Paginador(const Layout& layout, QDateTime agora) : m_layout(layout), m_agora(std::move(agora))
{
    // Lists keep the layout's order, which gives group headers their depth; of the kinds held by a
    // single pointer, the last section wins.
    for (const Secao& s : m_layout.secoes) {
        switch (s.tipo) {
        case Secao::Tipo::CabecalhoRelatorio: m_cabecalhoRelatorio << &s; break;
        case Secao::Tipo::CabecalhoPagina: m_cabecalhoPagina = &s; break;
        case Secao::Tipo::CabecalhoGrupo: m_cabecalhosGrupo << &s; break;
        case Secao::Tipo::Detalhe: m_detalhe = &s; break;
        case Secao::Tipo::RodapeGrupo: m_rodapesGrupo << &s; break;
        case Secao::Tipo::RodapePagina: m_rodapePagina = &s; break;
        case Secao::Tipo::RodapeRelatorio: m_rodapeRelatorio << &s; break;
        }
    }
}

Documento Paginador::paginar(const Conjunto& dados)
{
    m_documento = Documento{};
    m_documento.legenda = m_layout.legenda;
    m_pilha.clear();
    m_todas.clear();
    m_comMarcadores.clear();
    // Runs before the first page opens, because page header functions already total these rows.
    // Without group headers the depth is 0 and the top rows are themselves the leaves.
    juntarFolhas(dados, int(m_cabecalhosGrupo.size()), m_todas, m_nivelDasFolhas);
    novaPagina();
    for (const Secao* s : m_cabecalhoRelatorio)
        colocar(*s, m_todas, m_nivelDasFolhas);
    percorrer(dados, 0);
    for (const Secao* s : m_rodapeRelatorio)
        colocar(*s, m_todas, m_nivelDasFolhas);
    fecharPagina();
    // Waits until the last footer is out: it may hold markers too, and the page count is final
    // only now.
    resolverMarcadores();
    return std::exchange(m_documento, Documento{});
}

void Paginador::percorrer(const Conjunto& nivel, int profundidade)
{
    const int grupos = int(m_cabecalhosGrupo.size());
    for (const Registro& r : nivel.registros) {
        // Pushed before the header and popped after the footer, so both can read this row's fields
        // and those of the rows around it.
        m_pilha.append({&nivel, &r});
        if (profundidade < grupos) {
            QList<const Registro*> escopo;
            const Conjunto* nivelDoEscopo = m_nivelDasFolhas;
            folhasDoRegistro(r, nivel, grupos - profundidade, escopo, nivelDoEscopo);
            // A group header never ends a page alone: it goes on with its
            // first line, and with the inner headers before that line.
            if (!m_corpoVazio && m_cabecalhosGrupo[profundidade]->visivel && m_cabecalhosGrupo[profundidade]->altura > 0
                && alturaAtePrimeiraLinha(r, profundidade) > limiteDoCorpo() - m_y)
                novaPagina();
            colocar(*m_cabecalhosGrupo[profundidade], escopo, nivelDoEscopo);
            if (!r.capitulos.isEmpty())
                percorrer(r.capitulos.front(), profundidade + 1);
            // Footers are listed innermost first: the outermost prints last.
            const int rodape = int(m_rodapesGrupo.size()) - 1 - profundidade;
            // Depth is turned into a position from the end: with three footers, depth 0 takes
            // index 2 and depth 2 index 0. With fewer footers than headers the innermost depths
            // give a negative index and print none.
            if (rodape >= 0)
                colocar(*m_rodapesGrupo[rodape], escopo, nivelDoEscopo);
        } else if (m_detalhe) {
            // The scope is the row alone, so a count in the detail gives 1.
            colocar(*m_detalhe, {&r}, &nivel);
        }
        m_pilha.removeLast();
    }
}

int Paginador::alturaAtePrimeiraLinha(const Registro& r, int profundidade) const
{
    const auto altura = [](const Secao* s) { return s && s->visivel ? s->altura : 0; };
    int total = 0;
    const Registro* atual = &r;
    for (int p = profundidade; p < int(m_cabecalhosGrupo.size()); ++p) {
        total += altura(m_cabecalhosGrupo[p]);
        // A group without rows needs room for just the headers summed so far. Otherwise headers of
        // 600 and 400 over a detail of 240 ask for 1240.
        if (atual->capitulos.isEmpty() || atual->capitulos.front().registros.isEmpty())
            return total;
        atual = &atual->capitulos.front().registros.front();
    }
    return total + altura(m_detalhe);
}

int Paginador::limiteDoCorpo() const
{
    const int rodape = m_rodapePagina && m_rodapePagina->visivel ? m_rodapePagina->altura : 0;
    // The lowest y the body may reach, and also the top of the page footer: height 15000, bottom
    // margin 500 and footer 300 give 14200.
    return m_documento.altura - m_layout.margemInferior - rodape;
}

void Paginador::novaPagina()
{
    if (!m_documento.paginas.isEmpty())
        fecharPagina();
    m_documento.paginas.append(Pagina{});
    m_y = m_layout.margemSuperior;
    // The page header does not count as body. It is emitted directly, not through `colocar`, which
    // could open a page again.
    m_corpoVazio = true;
    m_quebraPendente = false;
    if (m_cabecalhoPagina && m_cabecalhoPagina->visivel) {
        for (const Controle& c : m_cabecalhoPagina->controles)
            emitir(c, m_y + c.y, m_todas, m_nivelDasFolhas);
        m_y += m_cabecalhoPagina->altura;
    }
}

void Paginador::fecharPagina()
{
    if (m_rodapePagina && m_rodapePagina->visivel)
        for (const Controle& c : m_rodapePagina->controles)
            emitir(c, limiteDoCorpo() + c.y, m_todas, m_nivelDasFolhas);
}

void Paginador::colocar(const Secao& secao, const QList<const Registro*>& escopo, const Conjunto* nivelDoEscopo)
{
    if (!secao.visivel)
        return;
    // A forced break is dropped on a page whose body is still empty, which avoids blank pages. A
    // section without height leaves a pending break for the next one.
    if (secao.altura > 0 && !m_corpoVazio && (m_quebraPendente || secao.quebra == Secao::QuebraAntes))
        novaPagina();
    const int disponivel = limiteDoCorpo() - m_y;
    if (secao.altura > disponivel && !m_corpoVazio && secao.manterJunto)
        novaPagina();
    // The room is measured again because a new page may have moved `m_y`. On an empty body even a
    // section taller than the page is placed here, as another page would give it no more room.
    if (secao.altura <= limiteDoCorpo() - m_y || m_corpoVazio) {
        for (const Controle& c : secao.controles)
            emitir(c, m_y + c.y, escopo, nivelDoEscopo);
        m_y += secao.altura;
    } else {
        // A section that may split keeps on this page the controls above the
        // first one that does not fit whole, and moves the rest, in their
        // places below it, to the next page.
        int corte = disponivel;
        // With 500 available and controls at y 0 (height 200), 300 (height 300) and 450 (height
        // 40), the second does not fit and the cut is 300. The third moves too, although it would
        // fit, and lands 150 below the new page's header.
        for (const Controle& c : secao.controles)
            if (c.y + c.altura > disponivel)
                corte = std::min(corte, c.y);
        const int topo = m_y;
        for (const Controle& c : secao.controles)
            if (c.y < corte)
                emitir(c, topo + c.y, escopo, nivelDoEscopo);
        novaPagina();
        for (const Controle& c : secao.controles)
            if (c.y >= corte)
                emitir(c, m_y + c.y - corte, escopo, nivelDoEscopo);
        m_y += secao.altura - corte;
    }
    if (secao.altura > 0 || !secao.controles.isEmpty())
        m_corpoVazio = false;
    // Kept pending until another section needs room, so a break after the last one adds no empty
    // page.
    if (secao.quebra == Secao::QuebraDepois)
        m_quebraPendente = true;
}

Variant Paginador::valorDoCampo(const Controle& c) const
{
    // Innermost row first, so an inner field hides an outer one of the same name unless the
    // control names its level. Report headers and footers print with the stack empty and get an
    // empty value.
    for (auto it = m_pilha.crbegin(); it != m_pilha.crend(); ++it) {
        if (!c.nivel.isEmpty() && it->conjunto->nivel.compare(c.nivel, Qt::CaseInsensitive) != 0)
            continue;
        const int i = it->conjunto->indice(c.campo);
        if (i >= 0)
            return it->registro->valores.value(i);
    }
    return {};
}

Variant Paginador::agregar(const Controle& c, const QList<const Registro*>& escopo, const Conjunto* nivel) const
{
    // Counts rows whatever the field holds, nulls included; the sum below skips null and empty
    // values and stays 0 for a field the level lacks.
    if (c.agregado == Controle::Agregado::Contagem)
        return Variant(int32_t(escopo.size()));
    const int i = nivel ? nivel->indice(c.campo) : -1;
    double soma = 0;
    for (const Registro* r : escopo) {
        const Variant v = i >= 0 ? r->valores.value(i) : Variant();
        if (!v.ehNull() && !v.ehEmpty())
            soma += v.paraDouble();
    }
    return Variant(soma);
}

void Paginador::emitir(const Controle& c, int y, const QList<const Registro*>& escopo, const Conjunto* nivelDoEscopo)
{
    if (!c.visivel)
        return;
    ItemDePagina item;
    item.controle = c.nome;
    item.area = QRect(m_layout.margemEsquerda + c.x, y, c.largura, c.altura);
    item.alinhamento = c.alinhamento;
    // A control's own font replaces the layout's whole; just an empty family is filled in from the
    // layout.
    item.fonte = c.fonte.value_or(m_layout.fonte);
    if (item.fonte.familia.isEmpty())
        item.fonte.familia = m_layout.fonte.familia;
    item.preenchimento = c.preenchimento;
    item.borda = c.borda;
    switch (c.tipo) {
    case Controle::Tipo::Rotulo:
        item.texto = c.legenda;
        // Noted by position, since growing lists may move their items. The item is appended at the
        // end of this method, so the current size is its index.
        if (item.texto.contains(QLatin1Char('%')))
            m_comMarcadores.append({m_documento.paginas.size() - 1, m_documento.paginas.last().itens.size()});
        break;
    case Controle::Tipo::Campo: item.texto = Formatador::texto(valorDoCampo(c), c.formato); break;
    case Controle::Tipo::Funcao: item.texto = Formatador::texto(agregar(c, escopo, nivelDoEscopo), c.formato); break;
    case Controle::Tipo::Linha: item.tipo = ItemDePagina::Tipo::Linha; break;
    case Controle::Tipo::Caixa:
    case Controle::Tipo::Faixa: item.tipo = ItemDePagina::Tipo::Caixa; break;
    case Controle::Tipo::Imagem: {
        if (c.imagem.isNull())
            return;
        item.tipo = ItemDePagina::Tipo::Imagem;
        item.imagem = c.imagem;
        // Scaled into the control keeping its proportions, from the top left.
        QSize tamanho = c.imagem.size();
        // A 200 x 100 image in a 1000 x 1000 control becomes 1000 x 500.
        tamanho.scale(c.largura, c.altura, Qt::KeepAspectRatio);
        item.area.setSize(tamanho);
        break;
    }
    }
    m_documento.paginas.last().itens << item;
}

void Paginador::resolverMarcadores()
{
    const QString dia = FormatoBR::data(m_agora, QStringLiteral("dd/mm/yyyy"));
    const QString hora = FormatoBR::data(m_agora, QStringLiteral("hh:nn"));
    const QString total = QString::number(m_documento.paginas.size());
    // The replacement is case-sensitive, which keeps %P (total) apart from %p (this page): "%p/%P"
    // on the second of five pages reads "2/5".
    for (const auto& [pagina, indice] : m_comMarcadores)
        m_documento.paginas[pagina].itens[indice].texto.replace(QStringLiteral("%d"), dia)
            .replace(QStringLiteral("%t"), hora)
            .replace(QStringLiteral("%P"), total)
            .replace(QStringLiteral("%p"), QString::number(pagina + 1));
}
