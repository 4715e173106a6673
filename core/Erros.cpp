#include "Erros.h"

#include "Erro.h"

#include <algorithm>
#include <iterator>

namespace {

struct Linha {
    uint32_t numero;
    const char* texto;  // UTF-8
};

// Rows in ascending number order.
constexpr Linha tabelaDeMensagens[] = {
    {0x80040201, "Nao informado identificador do registro (chave, codigo ou PK ...)"},
    {0x80040202, "Registro nao encontrado"},
    {0x80040267, "Erro no calculo do check sum"},
    {0x80040268, "Erro na consulta do cheque"},
    {0x80040269, "Venda nao liberado ao cliente"},
    {0x8004026A, "Venda nao liberado ao veiculo"},
    {0x8004026B, "Cheque nao consultado"},
    {0x8004026C, "Nao foi autorizado o recebimento do cheque"},
    {0x8004026E, "Acesso negado"},
    {0x8004026F, "Abastecimento baixado anteriormente"},
    {0x80040270, "Não autorizado recebimento do cheque"},
    {0x800402CA, "Estoque insuficiente"},
    {0x8004032C, "CPF ou CNPJ inválido"},
    {0x80040333, "Placa não informado ou inválida"},
    {0x80040334, "Cliente não informado ou inválido"},
    {0x80040336, "Data de recebimento não informada ou inválida"},
    {0x800405E8, "Erro na leitura do encerrante"},
    {0x800405E9, "Erro na leitura do encerrante (Erro codigo bico)"},
    {0x800405EA, "Erro na leitura do encerrante (Erro caracter de modo)"},
    {0x800405EB, "Erro na leitura do encerrante (Erro timeout bomba)"},
    {0x800405EC, "Erro na leitura do encerrante (Erro resposta bomba)"},
    {0x800405ED, "Erro na abertura da porta de comunicacao"},
    {0x800405EE, "Erro na comunicacao"},
    {0x800405EF, "Arquivo ini não encontrado ou parâmetro inválido para o nome da porta."},
    {0x800405F0, "Erro no Status da impressora"},
    {0x800405F1, "Parametro invalido na funcao"},
    {0x800405F3, "Aliquota nao cadastrada"},
    {0x800405F4, "Nao houve resposta ao pedido de Conexao(check-express)"},
    {0x800405F5, "Nao houve resposta a consulta check-express"},
    {0x800405F6, "Nao houve resposta ao pedido de Conexao(Serasa)"},
    {0x800405F7, "Nao houve resposta a consulta Serasa"},
    {0x800405F8, "Nao e possivel liberar, bico nao esta bloqueado"},
    {0x800405FF, "Impressora desligada ou cabo desconectado"},
    {0x80040601, "Função não suportada pelo modelo de ECF utilizado"},
    {0x8004064C, "Erro de escrita do arquivo de requisicao TEF"},
    {0x8004064D, "Erro de leitura do arquivo de resposta TEF"},
    {0x8004064E, "Arquivo TEF de resposta nao encontrado"},
    {0x8004064F, "Erro de leitura do arquivo de resposta TEF"},
    {0x80040650, "Erro de escrita do arquivo de requisicao TecBan"},
    {0x80040651, "Erro de leitura do arquivo de resposta TecBan"},
    {0x80040652, "Arquivo TecBan de resposta nao encontrado"},
    {0x80040653, "Erro de leitura do arquivo de resposta TecBan"},
    {0x80040654, "TecBan nao esta ativo"},
    {0x80040655, "Erro quando gerava o arquivo de solicitacao TecBan"},
};

// The cipher component's codes, ascending; 122 has no message.
constexpr Linha mensagensActiveCript[] = {
    {101, "Invalid key size."},
    {102, "Error generating RSA key."},
    {103, "Unknown error while generating pair."},
    {104, "BIO error."},
    {105, "Public encrypt error."},
    {106, "Can not open file."},
    {107, "Unknown error while loading key."},
    {108, "Unknown error while saving key."},
    {109, "Error writing to file."},
    {110, "Error creating file."},
    {111, "Error writing private key."},
    {112, "Decrypt error."},
    {113, "Error reading file."},
    {114, "Error getting file size."},
    {115, "Error reading key from file."},
    {116, "Unknown error while decrypting text."},
    {117, "Bad private key."},
    {118, "Bad public key."},
    {119, "Bad key."},
    {120, "Unknown error generating public key."},
    {121, "Error generating public key."},
    {123, "Unknown error while encryption."},
    {124, "Error reading key from string."},
    {125, "Symmetric encryption error."},
    {126, "Unknown method."},
    {127, "Malformed input"},
    {128, "Base64 decode error"},
    {129, "Base64 encode error"},
    {130, "Key is too short"},
    {131, "Sign creation error"},
    {132, "Sign verify error"},
};

template <size_t N>
QString procurar(const Linha (&tabela)[N], uint32_t numero)
{
    const auto it = std::lower_bound(std::begin(tabela), std::end(tabela), numero,
                                     [](const Linha& l, uint32_t n) { return l.numero < n; });
    return it != std::end(tabela) && it->numero == numero ? QString::fromUtf8(it->texto) : QString();
}

}  // namespace

namespace Erros {

QString RetornaDescricaoErro(int32_t numero)
{
    return procurar(tabelaDeMensagens, static_cast<uint32_t>(numero));
}

QString MensagemActiveCript(int32_t codigo)
{
    return codigo < 0 ? QString() : procurar(mensagensActiveCript, static_cast<uint32_t>(codigo));
}

void DispararErroActiveCript(const QString& fonte, int16_t codigo)
{
    const QString mensagem = MensagemActiveCript(codigo);
    if (!mensagem.isEmpty())
        throw Erro(ErroNumero::ChaveNaoInformada, mensagem, fonte);
}

}  // namespace Erros
