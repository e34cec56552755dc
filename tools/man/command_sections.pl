#!/usr/bin/perl
# Turns the --help of each command of a program into a COMMANDS section for
# help2man's --include file: each command's usage, its description, its
# options and arguments as tagged paragraphs, and any closing paragraph.
# Usage: command_sections.pl PROGRAM OUTPUT 'COMMAND WORDS'...
use strict;
use warnings;

my ($program, $output, @commands) = @ARGV;
die "usage: $0 PROGRAM OUTPUT 'COMMAND WORDS'...\n" unless defined $output && @commands;

# Text as roff reads it: backslashes and hyphens literal, no line taken
# for a request.
sub roff {
    my ($text) = @_;
    $text =~ s/\\/\\e/g;
    $text =~ s/-/\\-/g;
    $text =~ s/^([.'])/\\&$1/;
    return $text;
}

my $page = "[COMMANDS]\n";
for my $command (@commands) {
    my @words = split ' ', $command;
    # The help is on standard output; what the program says on standard
    # error (a platform's notices) is no part of it.
    open(my $saved_err, '>&', \*STDERR) or die "standard error: $!\n";
    open(STDERR, '>', '/dev/null') or die "/dev/null: $!\n";
    open(my $help, '-|', $program, @words, '--help') or die "$program @words --help: $!\n";
    open(STDERR, '>&', $saved_err) or die "standard error: $!\n";
    my @lines = <$help>;
    close($help) or die "$program @words --help failed\n";
    chomp @lines;

    my $usage = shift @lines;
    $usage =~ s/^Usage:\s*//;
    $page .= '.SS "' . roff($command) . "\"\n.B " . roff($usage) . "\n.PP\n";
    my $in_list = 0;      # inside "Options:" or "Arguments:"
    my $tag_width;        # the column where the list's descriptions start
    my $skipping = 0;     # inside an entry left out
    for my $line (@lines) {
        if ($line =~ /^\s*$/) {
            $in_list = 0;
            $skipping = 0;
            $page .= ".PP\n";
        } elsif ($line =~ /^(Options|Arguments):$/) {
            $in_list = 1;
            $tag_width = undef;
        } elsif ($in_list && $line =~ /^  (\S.*?)\s{2,}(\S.*)$/ && (!defined $tag_width || length($line) - length($2) <= $tag_width)) {
            my ($tag, $text) = ($1, $2);
            $tag_width = length($line) - length($text);
            # Help options are the same in every command: the page's
            # OPTIONS tell them once.
            $skipping = $tag =~ /^(-h, --help|--help-all)$/;
            next if $skipping;
            $page .= ".TP\n.B " . roff($tag) . "\n" . roff($text) . "\n";
        } elsif ($in_list && $line =~ /^\s+(\S.*)$/) {
            $page .= roff($1) . "\n" unless $skipping;
        } else {
            $page .= roff($line) . "\n";
        }
    }
    $page .= ".PP\n";
}
$page =~ s/(\.PP\n)+/.PP\n/g;

open(my $out, '>', $output) or die "$output: $!\n";
print $out $page;
close($out) or die "$output: $!\n";
