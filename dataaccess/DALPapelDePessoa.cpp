#include "DALPapelDePessoa.h"

#include "CidadeDoEndereco.h"
#include "Connection.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "DALPessoa.h"
#include "Erro.h"
#include "Erros.h"
#include "ObjetoValor.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

namespace {
const QString pessoa = QStringLiteral("Pessoa");

// The text is compared exactly, as a literal whose quotes are doubled.
QString documentoLiteral(const DialetoSql& d, const ObjetoValor& vo)
{
    const QString documento = vo.obter(u"Cd_CgcCpf").paraString();
    return DALModulo::VarCharToSql(d, documento, static_cast<int16_t>(documento.size()), false);
}
}  // namespace

QString DALPapelDePessoa::codigoDoPapel() const
{
    return nomeCamposSequencial().constFirst();
}

int32_t DALPapelDePessoa::inteiro(const char* campo) const
{
    return ObVO().obter(QString::fromLatin1(campo)).paraLong();
}

bool DALPapelDePessoa::temCampoSequencial() const
{
    return ObVO().obter(codigoDoPapel()).paraLong() == 0;
}

ObjetoValor& DALPapelDePessoa::consultarPessoaEPapel(bool restaurarPessoa,
                                                     bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> ObjetoValor& {
        ConsultarPessoa(restaurarPessoa);
        const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
        if (!empresa)
            throw Erro(ErroNumero::ObjetoNaoDefinido,
                       QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObVOEmpresaUsuaria"));
        ObVO().definir(u"Cd_PessoaUsuaria", empresa->Cd_PessoaUsuaria());
        return DALBase::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

void DALPapelDePessoa::Incluir()
{
    numaUnidade("Incluir", [&] {
        // The role row would be refused anyway; its person must not be
        // written over on the way.
        if (DALBase::Existe())
            recusar(ErroNumero::ViolacaoIntegridade, "Incluir",
                    QStringLiteral("Chave duplicada(%1)").arg(tabela()));
        SalvarPessoa();
        PontoDeParada::aqui(pontoEntrePessoaEPapel);
        DALBase::Incluir();
    });
}

void DALPapelDePessoa::IncluirComCodigoNovo()
{
    numaUnidade("Incluir", [&] {
        IncluirPessoa();
        PontoDeParada::aqui(pontoEntrePessoaEPapel);
        DALBase::Incluir();
    });
}

void DALPapelDePessoa::Alterar(bool Ic_Salvando)
{
    numaUnidade("Alterar", [&] {
        alterarPessoaDoPapel(Ic_Salvando);
        PontoDeParada::aqui(pontoEntrePessoaEPapel);
        DALBase::Alterar(Ic_Salvando);
    });
}

std::vector<Variant> DALPapelDePessoa::ColunasGravadas(const QStringList& somente)
{
    return protegido("ColunasGravadas", [&] {
        std::vector<Variant> colunas;
        const QStringList* chave = chaveInformada(UsoConsultar);
        if (!chave)
            return colunas;
        const std::vector<Variant> daPessoa =
            inteiro("Cd_Pessoa") == 0 ? colunas : colunasDaLinha(pessoa, {"Cd_Pessoa"}, somente);
        colunas = colunasDaLinha(tabela(), *chave, somente);
        if (!colunas.empty())
            colunas.insert(colunas.end(), daPessoa.begin(), daPessoa.end());
        return colunas;
    });
}

ObjetoValor& DALPapelDePessoa::ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("ConsultarPessoa", [&]() -> ObjetoValor& {
        const auto recusarConsulta = [&](int32_t numero, const QString& descricao) {
            if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
                ObVO().Default();
            recusar(numero, "ConsultarPessoa", descricao);
        };
        if (inteiro("Cd_PessoaUsuaria") == 0 || inteiro("Cd_Pessoa") == 0)
            recusarConsulta(ErroNumero::ChaveNaoInformada, {});
        db::Recordset rs = abrirPelaChave(pessoa, {"Cd_Pessoa"});
        if (rs.Eof())
            recusarConsulta(ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar());
        DALModulo::TransferirDadosDeBdParaVO(rs, ObVO());
        return ObVO();
    });
}

void DALPapelDePessoa::lerCidadesDosEnderecos(std::initializer_list<CidadeDaPessoa> enderecos)
{
    using Origem = CidadeDoEndereco::Origem;
    const std::pair<char, Origem> origens[] = {{'L', Origem::Logradouro}, {'B', Origem::Bairro}};
    const auto sufixo = [](char origem, int endereco) { return QLatin1Char(origem) + QString::number(endereco); };
    QStringList colunas;
    QString juncoes;
    int n = 0;
    for (const CidadeDaPessoa& e : enderecos) {
        for (const auto& [letra, origem] : origens) {
            const QString s = sufixo(letra, n);
            colunas << QStringLiteral("U%1.Cd_UF AS Cd_UF%1, C%1.Cd_Cidade AS Cd_Cidade%1").arg(s);
            juncoes += CidadeDoEndereco::juncoes("P", origem == Origem::Logradouro ? e.logradouro : e.bairro,
                                                 s.toLatin1().constData(), "LEFT", origem);
        }
        ++n;
    }
    db::Recordset rs = abrir(QStringLiteral("SELECT %1\rFROM   Pessoa P\r%2WHERE  P.Cd_Pessoa = ?")
                                 .arg(colunas.join(QStringLiteral(",\r       ")), juncoes),
                             {Variant(inteiro("Cd_Pessoa"))});
    if (rs.Eof())
        return;
    n = 0;
    for (const CidadeDaPessoa& e : enderecos) {
        std::pair<int32_t, int32_t> achada{0, 0};
        for (const auto& [letra, origem] : origens) {
            const Variant uf = rs.valor(QStringLiteral("Cd_UF") + sufixo(letra, n));
            if (!uf.ehNull()) {
                achada = {uf.paraLong(), rs.valor(QStringLiteral("Cd_Cidade") + sufixo(letra, n)).paraLong()};
                break;
            }
        }
        ObVO().definir(QString::fromLatin1(e.uf), Variant(achada.first));
        ObVO().definir(QString::fromLatin1(e.cidade), Variant(achada.second));
        ++n;
    }
}

void DALPapelDePessoa::AlterarPessoa(bool Ic_Salvando)
{
    protegido("AlterarPessoa", [&] {
        if (inteiro("Cd_Pessoa") == 0)
            recusarAlteracao(Ic_Salvando, ErroNumero::ChaveNaoInformada, {}, "AlterarPessoa");
        db::Recordset rs = abrirPelaChave(pessoa, {"Cd_Pessoa"});
        if (rs.Eof())
            recusarAlteracao(Ic_Salvando, ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar(),
                             "AlterarPessoa");
        DALModulo::TransferirDadosDeVOParaBd(*this, ObVO(), rs,
                                             [this](const QString& coluna) { return gravarNaAlteracao(coluna); });
        completarLinhaDaPessoa(rs);
        rs.Update();
    });
}

void DALPapelDePessoa::IncluirPessoa()
{
    protegido("IncluirPessoa", [&] {
        db::Recordset rs = abrir(pessoa);
        rs.AddNew();
        DALModulo::TransferirDadosDeVOParaBd(*this, ObVO(), rs);
        DALPessoa::carimbarInclusao(rs);
        completarLinhaDaPessoa(rs);
        rs.Update();
    });
}

void DALPapelDePessoa::SalvarPessoa()
{
    protegido("SalvarPessoa", [&] {
        try {
            AlterarPessoa(true);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ChaveNaoInformada && e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            IncluirPessoa();
        }
    });
}

bool DALPapelDePessoa::documentoPesquisavel() const
{
    return !ObVO().obter(u"Cd_CgcCpf").paraString().isEmpty() && inteiro("Cd_PessoaUsuaria") != 0;
}

bool DALPapelDePessoa::tomarCodigoEncontrado(const QString& sql, const QString& campo)
{
    db::Recordset rs = abrir(sql);
    if (rs.Eof())
        return false;
    ObVO().definir(codigoDoPapel(), rs.valor(campo));
    return true;
}

bool DALPapelDePessoa::CnpjOuCpfCadastradoComoPessoa()
{
    return protegido("CnpjOuCpfCadastradoComoPessoa", [&] {
        return documentoPesquisavel()
               && tomarCodigoEncontrado(
                   QStringLiteral("SELECT Cd_Pessoa FROM Pessoa WHERE Cd_CgcCpf = ") + documentoLiteral(dialeto(), ObVO()),
                   QStringLiteral("Cd_Pessoa"));
    });
}

bool DALPapelDePessoa::CnpjOuCpfCadastradoComoOutraPessoa()
{
    return protegido("CnpjOuCpfCadastradoComoOutraPessoa", [&] {
        return documentoPesquisavel()
               && tomarCodigoEncontrado(QStringLiteral("SELECT Cd_Pessoa FROM Pessoa WHERE Cd_CgcCpf = %1"
                                                       " AND Cd_Pessoa <> %2 ORDER BY Cd_Pessoa")
                                            .arg(documentoLiteral(dialeto(), ObVO()),
                                                 QString::number(inteiro("Cd_Pessoa"))),
                                        QStringLiteral("Cd_Pessoa"));
    });
}

void DALPapelDePessoa::TravarDocumento()
{
    protegido("TravarDocumento", [&] {
        db::Connection& conexao = ObVOSistema().ConnectionDb();
        if (!conexao.emTransacao())
            return;
        const QString sql = dialeto().travarDocumento(
            DALModulo::RetiraCaracteresNaoNumericos(ObVO().obter(u"Cd_CgcCpf").paraString()));
        if (!sql.isEmpty())
            conexao.Execute(sql);
    });
}

bool DALPapelDePessoa::cnpjOuCpfCadastradoNoPapel(const char* membro)
{
    return protegido(membro, [&] {
        if (!documentoPesquisavel())
            return false;
        const QString papel = tabela() + QLatin1Char('.') + codigoDoPapel();
        return tomarCodigoEncontrado(QStringLiteral("SELECT %1 FROM Pessoa INNER JOIN %2 ON Pessoa.Cd_Pessoa = %1"
                                                    " WHERE Pessoa.Cd_CgcCpf = %3 AND %2.Cd_PessoaUsuaria = %4")
                                         .arg(papel, tabela(), documentoLiteral(dialeto(), ObVO()),
                                              QString::number(inteiro("Cd_PessoaUsuaria"))),
                                     codigoDoPapel());
    });
}
