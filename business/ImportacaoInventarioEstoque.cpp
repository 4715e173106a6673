#include "ImportacaoInventarioEstoque.h"

#include "Andamento.h"
#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Data.h"
#include "Erro.h"
#include "FormularioDialogo.h"
#include "NumeroDigitado.h"
#include "PassoDeAndamento.h"
#include "PastaDeTrabalho.h"
#include "Relogio.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

#include <cmath>
#include <memory>

const QString ImportacaoInventarioEstoque::Rotulo = QStringLiteral("BOEmpresaUsuaria.importarArquivoExcelInventarioEstoque");

namespace {

enum Coluna { Grupo = 1, Codigo = 2, Descricao = 3, Contagem = 4, EstoqueSistema = 5 };

void mostrar(FormularioDialogo& dialogo, const QString& titulo, const QString& mensagem)
{
    dialogo.setLblTitulo(titulo);
    dialogo.setLblMensagem(mensagem);
    dialogo.Show();
}

// A cell whose text reads as a number; an empty cell's text does not.
bool textoNumerico(const Variant& celula)
{
    return Variant(celula.paraString()).ehNumerico();
}

// What a row of the count sheet posts: its system stock less the count
// typed, when it has a code and both numbers.
struct NumerosDaLinha {
    NumerosDaLinha(const Planilha& contagem, int linha)
        : temCodigo(contagem.valor(linha, Codigo).ehNumerico())
        , sistema(contagem, linha, EstoqueSistema)
        , fisico(contagem, linha, Contagem)
    {
    }

    bool lanca() const { return temCodigo && sistema.ehNumero() && fisico.ehNumero(); }

    bool temCodigo;
    NumeroDigitado sistema;
    NumeroDigitado fisico;
};

void acrescentar(QStringList& alteracoes, const char* texto, int linha)
{
    alteracoes << QStringLiteral("%1").arg(alteracoes.size() + 1, 2, 10, QLatin1Char('0')) + QString::fromUtf8(texto)
                      + QString::number(linha);
}

// A count typed that is no number, or typed against a system stock that is
// none, would be passed over or misread: the row is refused instead.
void conferirNumeros(const Planilha& contagem, int linha, QStringList& alteracoes)
{
    const NumerosDaLinha numeros(contagem, linha);
    if (!numeros.temCodigo || numeros.fisico.vazio())
        return;
    if (!numeros.fisico.ehNumero())
        acrescentar(alteracoes, ") O estoque físico digitado não é um número na linha ", linha);
    if (!numeros.sistema.ehNumero() && !numeros.sistema.vazio())
        acrescentar(alteracoes, ") O estoque do sistema não é um número na linha ", linha);
}

enum class Classe { Vazia, Numero, Texto, Outra };

Classe classeDe(const Variant& v)
{
    switch (v.tipo()) {
    case VarType::Empty: return Classe::Vazia;
    case VarType::Byte: case VarType::Integer: case VarType::Long: case VarType::Single:
    case VarType::Double: case VarType::Currency: return Classe::Numero;
    case VarType::String: return Classe::Texto;
    default: return Classe::Outra;
    }
}

bool vaziaIgualA(const Variant& v, Classe c)
{
    return (c == Classe::Numero && v.paraDouble() == 0) || (c == Classe::Texto && v.paraString().isEmpty());
}

// Cells compared as values: numbers as numbers, texts exactly, a number never
// equal to a text, an empty cell equal to 0 and to "".
bool mesmoValor(const Variant& a, const Variant& b)
{
    const Classe ca = classeDe(a), cb = classeDe(b);
    if (ca == Classe::Vazia || cb == Classe::Vazia)
        return ca == cb || (ca == Classe::Vazia ? vaziaIgualA(b, cb) : vaziaIgualA(a, ca));
    if (ca != cb)
        return false;
    if (ca == Classe::Numero)
        return a.paraDouble() == b.paraDouble();
    if (ca == Classe::Texto)
        return a.paraString() == b.paraString();
    return a == b;
}

}  // namespace

ImportacaoInventarioEstoque::ImportacaoInventarioEstoque(BOSistema& sistema, Andamento& ObAndamento)
    : m_sistema(sistema), m_andamento(ObAndamento)
{
}

void ImportacaoInventarioEstoque::importar(const QString& Ds_pathArquivoExcel)
{
    std::unique_ptr<FormularioDialogo> dialogo = FormularioDialogo::criar();
    mostrar(*dialogo, QStringLiteral("Abrindo arquivo"), QStringLiteral("Abrindo arquivo Excel"));
    PastaDeTrabalho pasta = PastaDeTrabalho::abrir(Ds_pathArquivoExcel);
    pasta.ativar(1);
    const Planilha& contagem = pasta.planilha(1);
    const Planilha& controle = pasta.planilha(2);

    QStringList alteracoes;
    const int ultimaLinha = conferir(contagem, controle, *dialogo, alteracoes);
    dialogo->Hide();
    dialogo.reset();
    if (!alteracoes.isEmpty())
        throw Erro(ErroNumero::Validacao, alteracoes.join(QStringLiteral(",\r")), Rotulo);
    lancar(contagem, ultimaLinha);
}

int ImportacaoInventarioEstoque::conferir(const Planilha& contagem, const Planilha& controle, FormularioDialogo& dialogo,
                                          QStringList& alteracoes)
{
    static const std::pair<Coluna, const char*> protegidas[] = {
        {Codigo, ") Foi alterado código do produto na linha "},
        {Descricao, ") Foi alterado a descrição do produto na linha "},
        {EstoqueSistema, ") Foi alterado o estoque do sistema na linha "},
    };
    mostrar(dialogo, QStringLiteral("Validando arquivo"), QStringLiteral("Validando arquivo Excel"));
    int linha = 1;
    for (; !contagem.valor(linha, Grupo).ehEmpty(); ++linha) {
        // A row the export did not write has no code on the control sheet.
        if (textoNumerico(controle.valor(linha, Codigo))) {
            for (const auto& [coluna, texto] : protegidas) {
                if (!mesmoValor(controle.valor(linha, coluna), contagem.valor(linha, coluna)))
                    acrescentar(alteracoes, texto, linha);
            }
        }
        conferirNumeros(contagem, linha, alteracoes);
        dialogo.setLblMensagem(QStringLiteral("Validando arquivo Excel, linha:") + QString::number(linha));
        dialogo.Refresh();
    }
    conferirNumeros(contagem, linha, alteracoes);  // the posting pass visits this row too
    return linha;
}

void ImportacaoInventarioEstoque::lancar(const Planilha& contagem, int ultimaLinha)
{
    m_andamento.setProgressoMax(float(ultimaLinha));
    m_andamento.Show();
    BOCardex cardex;
    cardex.setObBOSistema(&m_sistema);
    ConexaoAberta conexao(m_sistema.ObVO(), Rotulo);
    TransacaoAberta transacao(m_sistema.ObVO(), Rotulo);
    for (int linha = 1; linha <= ultimaLinha; ++linha) {
        PassoDeAndamento::mostrarLinha(m_andamento, QStringLiteral("Importando planilha Excel"), linha, true);
        const NumerosDaLinha numeros(contagem, linha);
        if (numeros.lanca())
            lancarLinha(contagem, linha, float(numeros.sistema.paraDouble() - numeros.fisico.paraDouble()), cardex);
    }
    transacao.gravar();
    conexao.fechar();
}

void ImportacaoInventarioEstoque::lancarLinha(const Planilha& contagem, int linha, float diferenca, BOCardex& cardex)
{
    VOCardex& vo = cardex.ObVO();
    vo.Default();
    vo.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.Cd_Produto = contagem.valor(linha, Codigo).paraLong();
    vo.Dt_Emissao = Data::semHora(Relogio::atual().agora());
    const bool perda = diferenca > 0;
    vo.setNm_Doc(perda ? QStringLiteral("SAIDA INVENT.") : QStringLiteral("ENTRADA INVEN"));
    vo.No_Tipo = perda ? Perdas : Sobras;
    vo.Qt_Unidade = std::fabs(diferenca);
    vo.Vl_Unitario = 0;
    vo.Tx_Icms = Currency();
    vo.Cd_SisTubulacao = 0;
    cardex.Incluir(false);
}
