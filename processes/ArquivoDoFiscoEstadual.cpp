#include "ArquivoDoFiscoEstadual.h"

#include "Andamento.h"
#include "BOBairro.h"
#include "BOCidade.h"
#include "BOEmpresaUsuaria.h"
#include "BOLogradouro.h"
#include "BOSistema.h"
#include "BOUF.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "ConfirmacaoDeSobrescrita.h"
#include "Data.h"
#include "Erro.h"
#include "LinhaDeRegistro.h"
#include "SistemaDeArquivos.h"
#include "VOBairro.h"
#include "VOCidade.h"
#include "VOEmpresaUsuaria.h"
#include "VOLogradouro.h"
#include "VOSistema.h"
#include "VOUF.h"

#include <cmath>

namespace {

// The company's own data as records 10, 11 and 90 write them.
struct Empresa {
    QString cnpj, inscricao, nome, cidade, uf, telefone, logradouro, complemento, bairro, cep;
    int32_t numero = 0;
};

bool recusar(const QString& texto, const QString& titulo)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbExclamation);
    return false;
}

}  // namespace

ArquivoDoFiscoEstadual::ArquivoDoFiscoEstadual(const char* classe) : m_classe(classe) {}

ArquivoDoFiscoEstadual::~ArquivoDoFiscoEstadual() = default;

void ArquivoDoFiscoEstadual::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    m_construtor.setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

BOSistema& ArquivoDoFiscoEstadual::sistema() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObBOSistema"));
    return *m_sistema;
}

bool ArquivoDoFiscoEstadual::Validar()
{
    return relancarComFonte(m_classe, "Validar", [&] {
        const QString periodo = QStringLiteral("Erro no período");
        if (m_inicial > m_final || m_inicial.date().month() != m_final.date().month()
            || m_inicial.date().year() != m_final.date().year()) {
            m_campoErro = QStringLiteral("Dt_Inicial");
            return recusar(m_inicial > m_final
                               ? QStringLiteral("A data inicial não pode maior que a final.")
                               : QStringLiteral("Só é permitido exportar o registro de saída de único mês, para "
                                                "exportar um período maior deverá faze-lo mês a mês."),
                           periodo);
        }
        if (m_caminho.isEmpty()) {
            m_campoErro = QStringLiteral("Ds_Caminho");
            return recusar(QStringLiteral("Caminho não informado."), QStringLiteral("Caminho não informado"));
        }
        if (!SistemaDeArquivos::arquivoExiste(m_caminho)) {
            m_campoErro = QStringLiteral("Ds_Caminho");
            return recusar(QStringLiteral("Caminho e/ou arquivo inválido."), QStringLiteral("Caminho inválido"));
        }
        return true;
    });
}

void ArquivoDoFiscoEstadual::PreparaEstoqueConsolidado(const QDateTime& Dt_Referencia, bool, bool,
                                                       Andamento& ObAndamento)
{
    relancarComFonte(m_classe, "PreparaEstoqueConsolidado", [&] {
        BOSistema& s = sistema();
        BOEmpresaUsuaria& empresa = s.ObBOEmpresaUsuaria();
        ConexaoAberta conexao(s.ObVO(), QLatin1String(m_classe) + QStringLiteral(".PreparaEstoqueConsolidado"));
        empresa.Consultar(false);
        conexao.fechar();
        if (Dt_Referencia.date() > empresa.ObVO().Dt_UltimoFechamento.date())
            empresa.PreparaEstoqueConsolidado(Dt_Referencia, ObAndamento, true);
        else
            empresa.PreparaEstoqueConsolidadoFechado(Dt_Referencia, ObAndamento);
    });
}

QString ArquivoDoFiscoEstadual::siglaUF()
{
    return sistema().ObBOEmpresaUsuaria().ObBOLogradouro().ObBOCidade().ObBOUF().ObVO().Ds_SiglaUF;
}

namespace {

Empresa lerEmpresa(BOSistema& s, const QString& rotulo)
{
    ConexaoAberta conexao(s.ObVO(), rotulo);
    BOEmpresaUsuaria& bo = s.ObBOEmpresaUsuaria();
    const VOEmpresaUsuaria& vo = bo.ObVO();
    BOCidade& cidade = bo.ObBOLogradouro().ObBOCidade();
    Empresa e{vo.Cd_CgcCpf,
              vo.Cd_IEstRg,
              vo.Nm_Pessoa,
              cidade.ObVO().Nm_Cidade,
              cidade.ObBOUF().ObVO().Ds_SiglaUF,
              vo.Cd_Telefone,
              bo.ObBOLogradouro().ObVO().Nm_Logradouro,
              vo.Ds_Complemento,
              bo.ObBOBairro().ObVO().Nm_Bairro,
              vo.Cd_Ep,
              vo.No_Imovel};
    conexao.fechar();
    return e;
}

}  // namespace

bool ArquivoDoFiscoEstadual::abrirArquivo()
{
    if (!podeSobrescrever(m_caminho))
        return false;
    m_arquivo.abrir(m_caminho);
    return true;
}

void ArquivoDoFiscoEstadual::escrever(const QString& texto)
{
    if (!texto.isEmpty())
        m_arquivo.escreverLinha(texto);
}

void ArquivoDoFiscoEstadual::gerar(const std::function<void(QString&)>& construir)
{
    QString texto;
    construir(texto);
    escrever(texto);
}

void ArquivoDoFiscoEstadual::geraRegistro10()
{
    relancarComFonte(m_classe, "geraRegistro10", [&] {
        const Empresa e = lerEmpresa(sistema(), QLatin1String(m_classe) + QStringLiteral(".geraRegistro10"));
        escrever(LinhaDeRegistro(m_classe, "geraRegistro10", QStringLiteral("10"))
                     .digitosATexto(e.cnpj, 14)
                     .digitosATexto(e.inscricao, 14)
                     .texto(e.nome, 35)
                     .texto(e.cidade, 30)
                     .texto(e.uf, 2)
                     .digitos(e.telefone, 10)
                     .data(m_inicial)
                     .data(m_final)
                     .literal(QStringLiteral("33"))
                     .literal(m_retificacao == sim ? QStringLiteral("2") : QStringLiteral("1"))
                     .pronta());
    });
}

void ArquivoDoFiscoEstadual::geraRegistro11()
{
    relancarComFonte(m_classe, "geraRegistro11", [&] {
        const Empresa e = lerEmpresa(sistema(), QLatin1String(m_classe) + QStringLiteral(".geraRegistro11"));
        escrever(LinhaDeRegistro(m_classe, "geraRegistro11", QStringLiteral("11"))
                     .texto(e.logradouro, 34)
                     .zeros(QString::number(e.numero), 5)
                     .texto(e.complemento, 22)
                     .texto(e.bairro, 15)
                     .digitos(e.cep, 8)
                     .texto(m_funcionario, 28)
                     .digitos(e.telefone, 12)
                     .pronta());
    });
}

void ArquivoDoFiscoEstadual::geraRegistro90()
{
    relancarComFonte(m_classe, "geraRegistro90", [&] {
        const VOEmpresaUsuaria& e = sistema().ObBOEmpresaUsuaria().ObVO();
        const Contagens& c = m_contagens;
        const std::pair<const char*, int64_t> tipos[] = {
            {"50", c.r50},
            {"53", c.r53},
            {"54", c.r54},
            {"60", int64_t{c.r60M} + c.r60A + c.r60D + c.r60I + c.r60R},
            {"74", c.r74},
            {"75", c.r75},
            {"88", c.r88}};
        LinhaDeRegistro linha(m_classe, "geraRegistro90", QStringLiteral("90"));
        linha.digitosATexto(e.Cd_CgcCpf, 14).digitosATexto(e.Cd_IEstRg, 14);
        int64_t todas = 3;
        int colunas = 30;
        for (const auto& [tipo, quantas] : tipos) {
            if (quantas == 0)
                continue;
            linha.literal(QLatin1String(tipo)).numero(tipo, quantas, 8);
            todas += quantas;
            colunas += 10;
        }
        linha.literal(QStringLiteral("99")).numero("99", todas, 8);
        escrever(linha.literal(QString(125 - colunas - 10, QLatin1Char(' '))).literal(QStringLiteral("1")).pronta());
    });
}

void ArquivoDoFiscoEstadual::porDia(const char* membro, double inicio, double faixa, const QString& descricao,
                                    const std::function<void(const QDateTime&)>& doDia)
{
    relancarComFonte(m_classe, membro, [&] {
        const QDate primeiro = m_inicial.date();
        const QDate ultimo = m_final.date();
        const int64_t dias = primeiro.daysTo(ultimo);
        int64_t i = 0;
        for (QDate d = primeiro; d <= ultimo; d = d.addDays(1)) {
            ++i;
            doDia(Data::civil(d));
            if (dias > 0)
                setPercentualAndamento(inicio + faixa * static_cast<double>(i) / static_cast<double>(dias));
            m_progresso.setAcao(descricao);
        }
    });
}

void ArquivoDoFiscoEstadual::encerrar()
{
    m_arquivo.descartar();
    m_progresso.descarregar();
}
