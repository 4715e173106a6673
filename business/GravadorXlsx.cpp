#include "GravadorXlsx.h"

#include "AvaliadorDeFormulas.h"
#include "Data.h"
#include "Erro.h"
#include "PastaDeTrabalho.h"
#include "SistemaDeArquivos.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <xlsxwriter.h>

namespace {

[[noreturn]] void falhar(int32_t numero, const QString& texto, const QString& caminho)
{
    throw Erro(numero, texto + QStringLiteral(": ") + caminho);
}

// A text that itself looks like the file's "_xHHHH_" escape keeps its
// underscore escaped; libxlsxwriter escapes only the control characters.
QByteArray textoDaCelula(const QString& texto)
{
    static const QRegularExpression escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    return QString(texto).replace(escape, QStringLiteral("_x005F_\\1")).toUtf8();
}

struct LiberarLivro {
    void operator()(lxw_workbook* livro) const { lxw_workbook_free(livro); }
};
using Livro = std::unique_ptr<lxw_workbook, LiberarLivro>;

class Escritor {
public:
    Escritor(lxw_workbook* livro, const QString& caminho)
        : m_caminho(caminho)
        , m_data(formatoDeData(livro, "dd/mm/yyyy"))
        , m_dataHora(formatoDeData(livro, "dd/mm/yyyy hh:mm:ss"))
    {
    }

    void escrever(lxw_worksheet* folha, const Planilha& planilha) const
    {
        AvaliadorDeFormulas avaliador(planilha);
        for (const auto& [posicao, celula] : planilha.celulas()) {
            const lxw_row_t linha = posicao.first - 1;
            const lxw_col_t coluna = posicao.second - 1;
            verificar(celula.formula.isEmpty()
                          ? escreverValor(folha, linha, coluna, celula.valor)
                          : escreverFormula(folha, linha, coluna, celula.formula, avaliador.resultado(posicao)));
        }
        for (const auto& [coluna, largura] : planilha.larguras())
            verificar(escreverLargura(folha, coluna - 1, largura));
        if (planilha.protegida())
            worksheet_protect(folha, planilha.senha().isEmpty() ? nullptr : planilha.senha().toUtf8().constData(),
                              nullptr);
    }

private:
    static lxw_format* formatoDeData(lxw_workbook* livro, const char* mascara)
    {
        lxw_format* f = workbook_add_format(livro);
        format_set_num_format(f, mascara);
        return f;
    }

    lxw_error escreverValor(lxw_worksheet* folha, lxw_row_t linha, lxw_col_t coluna, const Variant& v) const
    {
        switch (v.tipo()) {
        case VarType::Double: return worksheet_write_number(folha, linha, coluna, v.paraDouble(), nullptr);
        case VarType::Boolean: return worksheet_write_boolean(folha, linha, coluna, v.paraBoolean(), nullptr);
        case VarType::Date: {
            const QDateTime d = v.paraData();
            lxw_format* f = d.time() == QTime(0, 0) ? m_data : m_dataHora;
            return worksheet_write_number(folha, linha, coluna, Data::paraDias(d), f);
        }
        default: return worksheet_write_string(folha, linha, coluna, textoDaCelula(v.paraString()).constData(), nullptr);
        }
    }

    // The formula carries its result, so a program that does not recalculate
    // on opening (LibreOffice keeps the stored results) shows the right
    // figure. A result we cannot work out is stored empty, which has every
    // program recalculate it, rather than a stale or a zero one.
    static lxw_error escreverFormula(lxw_worksheet* folha, lxw_row_t linha, lxw_col_t coluna, const QString& formula,
                                     std::optional<double> resultado)
    {
        const QByteArray texto = formula.toUtf8();
        if (resultado)
            return worksheet_write_formula_num(folha, linha, coluna, texto.constData(), nullptr, *resultado);
        return worksheet_write_formula_str(folha, linha, coluna, texto.constData(), nullptr, "");
    }

    static lxw_error escreverLargura(lxw_worksheet* folha, lxw_col_t coluna, double largura)
    {
        lxw_row_col_options opcoes{};
        opcoes.hidden = largura == 0 ? 1 : 0;
        return worksheet_set_column_opt(folha, coluna, coluna, largura, nullptr, &opcoes);
    }

    void verificar(lxw_error erro) const
    {
        if (erro != LXW_NO_ERROR)
            falhar(ErroNumero::AcessoAoCaminho, QString::fromUtf8(lxw_strerror(erro)), m_caminho);
    }

    QString m_caminho;
    lxw_format* m_data;
    lxw_format* m_dataHora;
};

void gravarEm(const PastaDeTrabalho& pasta, const QString& arquivo, const QString& caminho)
{
    lxw_workbook_options opcoes{};
    Livro livro(workbook_new_opt(QFile::encodeName(arquivo).constData(), &opcoes));
    if (!livro)
        falhar(ErroNumero::AcessoAoCaminho, QStringLiteral("Erro de acesso ao caminho/arquivo"), caminho);
    const Escritor escritor(livro.get(), caminho);
    for (int n = 1; n <= pasta.quantidadePlanilhas(); ++n) {
        const Planilha& planilha = pasta.planilha(n);
        lxw_worksheet* folha = workbook_add_worksheet(livro.get(), planilha.nome().toUtf8().constData());
        if (!folha)
            falhar(ErroNumero::AcessoAoCaminho, QStringLiteral("Nome de planilha recusado \"%1\"").arg(planilha.nome()),
                   caminho);
        escritor.escrever(folha, planilha);
        if (n == pasta.ativa())
            worksheet_activate(folha);
    }
    const lxw_error erro = workbook_close(livro.release());
    if (erro != LXW_NO_ERROR)
        falhar(ErroNumero::AcessoAoCaminho, QString::fromUtf8(lxw_strerror(erro)), caminho);
}

QByteArray conteudo(const QString& arquivo, const QString& caminho)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        falhar(ErroNumero::AcessoAoCaminho, QStringLiteral("Erro de acesso ao caminho/arquivo"), caminho);
    return f.readAll();
}

}  // namespace

namespace GravadorXlsx {

// libxlsxwriter writes only to a file of its own; the bytes then replace the
// destination in one rename, so a failed save leaves the old file whole.
void gravar(const PastaDeTrabalho& pasta, const QString& caminho)
{
    const QTemporaryDir pastaTemporaria;
    if (!pastaTemporaria.isValid())
        falhar(ErroNumero::AcessoAoCaminho, QStringLiteral("Erro de acesso ao caminho/arquivo"), pastaTemporaria.path());
    const QString arquivo = pastaTemporaria.filePath(QStringLiteral("pasta.xlsx"));
    gravarEm(pasta, arquivo, caminho);
    SistemaDeArquivos::gravarArquivo(caminho, conteudo(arquivo, caminho));
}

}  // namespace GravadorXlsx
